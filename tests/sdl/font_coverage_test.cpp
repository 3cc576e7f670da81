// Every text the game can show has a real glyph for each of its characters in the font the
// window picks for its display language: no missing-glyph boxes. Both with the system's fonts
// and with the subsets the game ships alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/game_texts.h"
#include "lesson/generators.h"
#include "lesson/word_banks.h"
#include "platform/data_root.h"
#include "platform/sdl/fonts.h"
#include "state/display_language.h"
#include "support/game_banks.h"

using namespace kidsums;

namespace {

std::string code_point(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

using eng::sdl::FontBook;

// The fonts looked in: the window's (fontconfig, where built in) or the subsets alone.
class FontCoverageTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (std::string(GetParam()) == "system") {
      book_.emplace();
      return;
    }
#ifdef KIDSUMS_BUILT_DATA
    FontBook::Sources subsets;
    subsets.bundled = std::filesystem::path(KIDSUMS_BUILT_DATA) / "assets" / "fonts";
    book_.emplace(std::move(subsets));
#else
    GTEST_SKIP() << "this build makes no font subsets";
#endif
  }

  void expect_covered(DisplayLanguage lang, const std::string& text, const std::string& where);
  std::optional<FontBook> book_;
};

void FontCoverageTest::expect_covered(DisplayLanguage lang, const std::string& text,
                                      const std::string& where) {
  for (bool bold : {false, true}) {
    std::optional<char32_t> missing = eng::sdl::first_uncovered(*book_, code(lang), text, bold);
    EXPECT_FALSE(missing) << where << " (" << to_string(lang) << (bold ? ", bold" : "")
                          << "): no glyph for " << code_point(*missing) << " in \"" << text << "\"";
  }
}

TEST_P(FontCoverageTest, EveryWordProblemOfEveryBank) {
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

TEST_P(FontCoverageTest, LanguageNamesAndSignsInEveryLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    expect_covered(lang, to_string(lang), "language name");
    expect_covered(lang, "0123456789 + - × : = < > ? ! . , ( ) / %", "signs");
  }
}

TEST_P(FontCoverageTest, EveryTextOfEverySceneInEveryLanguage) {
  for (const char* tag :
       {"ru-RU", "de-DE", "it-IT", "ar-EG", "zh-CN", "fr-FR", "pt-BR", "ko-KR", "ja-JP", "en-US"}) {
    std::set<std::string> texts = scene_texts(tag);
    EXPECT_GT(texts.size(), 8u) << tag;  // the walk did reach the scenes' texts
    for (const std::string& t : texts) expect_covered(language_of_tag(tag), t, tag);
  }
}

// Every question text the generators make, with each fixed piece of every variant, over
// enough exercises that every kind comes up many times.
TEST_P(FontCoverageTest, EveryQuestionOfEveryVariant) {
  for (const LessonVariant& v : lesson_variants()) {
    eng::Random random;
    random.seed(11);
    std::set<std::string> questions;
    for (int level = 1; level <= 3; ++level)
      for (int i = 0; i < 3000; ++i)
        questions.insert(lesson::generate(level, v, *testing_support::game_banks(), random).prim);
    for (const std::string& q : questions) expect_covered(v.language, q, v.type);
  }
}

TEST_P(FontCoverageTest, ALetterNoFontHasIsFound) {
  // U+0378 is not assigned to any character, so no font can have it.
  EXPECT_EQ(eng::sdl::first_uncovered(*book_, "en", "ab\u0378c", false), U'\u0378');
  EXPECT_EQ(eng::sdl::first_uncovered(*book_, "en", "abc \u0378", true), U'\u0378');
  EXPECT_FALSE(eng::sdl::first_uncovered(*book_, "ko", "문제를 풀어요 7 + 5", true));
}

TEST(FontCoverageDefaultTest, TheWindowsFontsCoverWhatTheyHave) {
  EXPECT_FALSE(eng::sdl::font_covers("en", "abc \u0378"));
  EXPECT_TRUE(eng::sdl::font_covers("ko", "문제를 풀어요 7 + 5"));
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontCoverageTest, testing::Values("system", "bundled"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
