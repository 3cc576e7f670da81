/*
 * Turns the device's locale tag into a display language and looks up that language's code, name
 * and resource names. The tag is cut into lower-case subtags: the first picks the language, and
 * for Chinese the later ones choose between simplified Chinese and English. GetLanguage reads the
 * system language at each call and stores nothing. The lookup tables list the languages in one
 * shared order, so a new language needs its entry at the same position in each.
 */
#include "state/DisplayLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // bytes outside ASCII.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Gives at least one part, if only an empty one for an empty tag, so a caller may read parts[0]
// unchecked.
std::vector<std::string> subtags(std::string_view tag) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : tag) {
    if (c == '-' || c == '_') {
      parts.push_back(lower(part));
      part.clear();
    } else if (c == '.' || c == '@') {
      break;  // "ru_RU.UTF-8", "de_DE@euro": the rest is an encoding or a modifier
    } else {
      part += c;
    }
  }
  // The last part has no separator after it, so it is added here, also after the break:
  // "ru_RU.UTF-8" gives "ru" and "ru".
  parts.push_back(lower(part));
  return parts;
}

}  // namespace

DisplayLanguage language_of_tag(std::string_view tag) {
  std::vector<std::string> parts = subtags(tag);
  const std::string& lang = parts[0];
  static const std::pair<const char*, DisplayLanguage> direct[] = {
      {"ru", DisplayLanguage::Russian}, {"de", DisplayLanguage::German},
      {"it", DisplayLanguage::Italian}, {"ar", DisplayLanguage::Arabic},
      {"fr", DisplayLanguage::French},  {"pt", DisplayLanguage::Portuguese},
      {"ko", DisplayLanguage::Korean},  {"ja", DisplayLanguage::Japanese}};
  for (const auto& [name, value] : direct)
    if (lang == name) return value;
  if (lang == "zh") {
    // The script decides when there is one; otherwise the region.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "hans") return DisplayLanguage::ChineseSimplified;
      // Returning here keeps the region from being looked at: "zh-Hant-CN" gives English although
      // CN alone would give simplified Chinese.
      if (parts[i] == "hant") return DisplayLanguage::English;
    }
    for (std::size_t i = 1; i < parts.size(); ++i)
      if (parts[i] == "cn" || parts[i] == "sg") return DisplayLanguage::ChineseSimplified;
  }
  // Also reached by "zh", "zh-TW", an empty tag and languages outside the table, such as "es".
  return DisplayLanguage::English;
}

DisplayLanguage GetLanguage() {
  return language_of_tag(eng::Engine::current().system_language());
}

const char* code(DisplayLanguage lang) {
  static const PerLanguage<const char*> codes = {"ru", "de", "it", "ar", "zh",
                                                 "fr", "pt", "ko", "ja", "en"};
  return pick(codes, lang);
}

const char* to_string(DisplayLanguage lang) {
  static const PerLanguage<const char*> names = {
      "Russian", "German",     "Italian", "Arabic",   "ChineseSimplified",
      "French",  "Portuguese", "Korean",  "Japanese", "English"};
  return pick(names, lang);
}

const LanguageResources& resources(DisplayLanguage lang) {
  static const PerLanguage<LanguageResources> table = {{
      {"pl", "e", "yes", "try", "zso/z"},                 // Russian
      {"plge", "ege", "yes_ge", "try_ge", "zso/z_g"},     // German
      {"pl_en", "e_en", "yes_it", "try_it", "zso/z_it"},  // Italian
      {"pl_en", "e_en", "yes_ar", "try_ar", "zso/z_ar"},  // Arabic
      {"pl_en", "e_en", "yes_cn", "try_cn", "zso/z_cn"},  // ChineseSimplified
      {"pl_fr", "efr", "yes_fr", "try_fr", "zso/z_f"},    // French
      {"pl_po", "e_po", "yes_po", "try_po", "zso/z_po"},  // Portuguese
      {"pl_ko", "e_ko", "yes_ko", "try_ko", "zso/z_ko"},  // Korean
      {"pl_ja", "e_j", "yes_ja", "try_ja", "zso/z_ja"},   // Japanese
      {"pl_en", "e_en", "yes_", "try_", "zso/z_"},        // English
  }};
  return pick(table, lang);
}
