/*
 * Maps a locale tag to a display language by comparing views into the tag, with no strings built,
 * and looks up the code, name and resource names of a language. The language subtag is matched
 * first; only Chinese goes on to walk the subtags for a script or region. Since nothing is cached,
 * a changed system language shows at the next GetLanguage call. The lookup tables are indexed by
 * the enum's value, so their rows must follow its order.
 */
#include "state/display_language.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine.h"

namespace kidsums {

namespace {

// Only a is lowered, so b must already be lower case: "RU" matches "ru", but not the other way
// round.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// The subtags of a tag, split at '-' or '_'; an encoding or modifier ("ru_RU.UTF-8",
// "de_DE@euro") ends it. Without allocating: elements ask for the language every frame.
template <class Fn>
void for_each_subtag(std::string_view tag, Fn fn) {
  // Without a '.' or '@' the search gives npos, and substr then keeps the whole tag.
  tag = tag.substr(0, tag.find_first_of(".@"));
  while (true) {
    std::size_t cut = tag.find_first_of("-_");
    // Runs before the end check, so the last subtag is passed too, and an empty tag gives one call
    // with an empty view.
    fn(tag.substr(0, cut));
    if (cut == std::string_view::npos) return;
    tag.remove_prefix(cut + 1);
  }
}

}  // namespace

DisplayLanguage language_of_tag(std::string_view tag) {
  std::string_view lang = tag.substr(0, tag.find_first_of("-_.@"));
  static const std::pair<const char*, DisplayLanguage> direct[] = {
      {"ru", DisplayLanguage::Russian}, {"de", DisplayLanguage::German},
      {"it", DisplayLanguage::Italian}, {"ar", DisplayLanguage::Arabic},
      {"fr", DisplayLanguage::French},  {"pt", DisplayLanguage::Portuguese},
      {"ko", DisplayLanguage::Korean},  {"ja", DisplayLanguage::Japanese}};
  for (const auto& [name, value] : direct)
    if (same_letters(lang, name)) return value;
  if (!same_letters(lang, "zh")) return DisplayLanguage::English;
  // The script decides when there is one; otherwise the region.
  bool hans = false, hant = false, region = false;
  // The flags are collected over the whole tag before deciding, so the order of subtags does not
  // matter: "zh-Hant-CN" sets hant and region, and the script wins with English.
  for_each_subtag(tag, [&](std::string_view part) {
    hans = hans || same_letters(part, "hans");
    hant = hant || same_letters(part, "hant");
    region = region || same_letters(part, "cn") || same_letters(part, "sg");
  });
  if (hans) return DisplayLanguage::ChineseSimplified;
  if (hant) return DisplayLanguage::English;
  // "zh-SG" gives simplified Chinese; "zh-TW" and bare "zh" leave region false and give English.
  return region ? DisplayLanguage::ChineseSimplified : DisplayLanguage::English;
}

DisplayLanguage GetLanguage() {
  return language_of_tag(eng::Engine::current().system_language());
}

// The strings are literals, so code_of_tag can return a view of one.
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

}  // namespace kidsums
