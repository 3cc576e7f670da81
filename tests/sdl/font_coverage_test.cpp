// Every text the game can show has a real glyph for each of its characters in the font the
// window picks for its display language: no missing-glyph boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data_root.h"
#include "platform/sdl/fonts.h"
#include "state/DisplayLanguage.h"

namespace {

std::string code_point(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

void expect_covered(DisplayLanguage lang, const std::string& text, const std::string& where) {
  for (bool bold : {false, true}) {
    std::optional<char32_t> missing = eng::sdl::first_uncovered(lang, text, bold);
    EXPECT_FALSE(missing) << where << " (" << to_string(lang) << (bold ? ", bold" : "")
                          << "): no glyph for " << code_point(*missing) << " in \"" << text << "\"";
  }
}

TEST(FontCoverageTest, EveryWordProblemOfEveryBank) {
  std::filesystem::path dir = eng::data_root() / "lesson" / "banks";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::string stem = entry.path().stem().string();  // class2_ar
    std::string lang_code = stem.substr(stem.rfind('_') + 1);
    DisplayLanguage lang = DisplayLanguage::English;
    bool known = false;
    for (DisplayLanguage l : kAllLanguages)
      if (lang_code == code(l)) lang = l, known = true;
    ASSERT_TRUE(known) << "bank of no display language: " << entry.path().filename();
    std::ifstream in(entry.path());
    nlohmann::json rows = nlohmann::json::parse(in);
    ASSERT_TRUE(rows.is_array());
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (const auto& field : rows[i])
        if (field.is_string())
          expect_covered(lang, field.get<std::string>(),
                         entry.path().filename().string() + " row " + std::to_string(i + 1));
    ++files;
  }
  EXPECT_EQ(files, 20);
}

TEST(FontCoverageTest, LanguageNamesAndSignsInEveryLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    expect_covered(lang, to_string(lang), "language name");
    expect_covered(lang, "0123456789 + - × : = < > ? ! . , ( ) / %", "signs");
  }
}

TEST(FontCoverageTest, ALetterNoFontHasIsFound) {
  // U+0378 is not assigned to any character, so no font can have it.
  EXPECT_FALSE(eng::sdl::font_covers(DisplayLanguage::English, "abc \u0378"));
  EXPECT_EQ(eng::sdl::first_uncovered(DisplayLanguage::English, "ab\u0378c"), U'\u0378');
  EXPECT_TRUE(eng::sdl::font_covers(DisplayLanguage::Korean, "문제를 풀어요 7 + 5"));
}

}  // namespace
