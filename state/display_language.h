// The display language: follows the device's system language each time an element asks;
// never stored. Also the per-language names of the play and exit pictures and the voices.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kidsums {

enum class DisplayLanguage {
  Russian,
  German,
  Italian,
  Arabic,
  ChineseSimplified,
  French,
  Portuguese,
  Korean,
  Japanese,
  English,
};

inline constexpr std::array<DisplayLanguage, 10> kAllLanguages = {
    DisplayLanguage::Russian,           DisplayLanguage::German,
    DisplayLanguage::Italian,           DisplayLanguage::Arabic,
    DisplayLanguage::ChineseSimplified, DisplayLanguage::French,
    DisplayLanguage::Portuguese,        DisplayLanguage::Korean,
    DisplayLanguage::Japanese,          DisplayLanguage::English};

// The language of a locale tag: language, optional script, optional region, '-' or '_'
// between ("ru", "de_AT", "zh-Hans", "zh-CN"). Chinese counts as simplified with the script
// Hans or the region CN or SG; every language not listed, bare "zh" and traditional Chinese
// give English.
DisplayLanguage language_of_tag(std::string_view tag);

// The display language for the device's current system language.
DisplayLanguage GetLanguage();

// A short code for files and tables: ru de it ar zh fr pt ko ja en.
const char* code(DisplayLanguage lang);
// The code of the display language for a locale tag: what the window's fonts and voices ask for.
inline std::string_view code_of_tag(std::string_view tag) {
  return code(language_of_tag(tag));
}
const char* to_string(DisplayLanguage lang);

struct LanguageResources {
  const char* play_image;
  const char* exit_image;
  const char* right_voice;
  const char* wrong_voice;
  const char* lesson_prompt;
};

// The resource names of a display language (irregular, used as they stand).
const LanguageResources& resources(DisplayLanguage lang);

// A table with one entry per display language, indexed by it.
template <class T>
using PerLanguage = std::array<T, 10>;
template <class T>
const T& pick(const PerLanguage<T>& table, DisplayLanguage lang) {
  return table[static_cast<std::size_t>(lang)];
}

}  // namespace kidsums
