/*
 * Pins fixed tables of the display language and the screen scale. Locale tags go straight to
 * language_of_tag, while GetLanguage takes the tag from the backend of a running harness. The
 * language found this way selects a row of resource names, checked field by field.
 */
#include "state/display_language.h"

#include <gtest/gtest.h>

#include <string>

#include "state/scale_factor.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

// Case and separator do not matter, and the first subtag must match whole: "rus" is not "ru".
// Chinese needs more than "zh": Hans, CN or SG select it, but a script outranks a region, so
// "zh-Hant-CN" falls back to English.
TEST(DisplayLanguage, LocaleTagsMapToTheTenLanguages) {
  const std::pair<const char*, DisplayLanguage> cases[] = {
      {"ru", DisplayLanguage::Russian},
      {"ru-RU", DisplayLanguage::Russian},
      {"de_AT", DisplayLanguage::German},
      {"DE-de", DisplayLanguage::German},
      {"it-IT", DisplayLanguage::Italian},
      {"ar-EG", DisplayLanguage::Arabic},
      {"fr-CA", DisplayLanguage::French},
      {"pt-BR", DisplayLanguage::Portuguese},
      {"ko-KR", DisplayLanguage::Korean},
      {"ja", DisplayLanguage::Japanese},
      {"zh-Hans", DisplayLanguage::ChineseSimplified},
      {"zh_Hans_HK", DisplayLanguage::ChineseSimplified},
      {"zh-CN", DisplayLanguage::ChineseSimplified},
      {"zh_SG", DisplayLanguage::ChineseSimplified},
      {"zh", DisplayLanguage::English},
      {"zh-TW", DisplayLanguage::English},
      {"zh-Hant", DisplayLanguage::English},
      {"zh-Hant-CN", DisplayLanguage::English},
      {"es", DisplayLanguage::English},
      {"es-ES", DisplayLanguage::English},
      {"en-US", DisplayLanguage::English},
      {"und", DisplayLanguage::English},
      {"", DisplayLanguage::English},
      {"ru_RU.UTF-8", DisplayLanguage::Russian},
      {"rus", DisplayLanguage::English},
  };
  for (const auto& [tag, lang] : cases) EXPECT_EQ(language_of_tag(tag), lang) << tag;
}

TEST(DisplayLanguage, FollowsTheSystemLanguageAtEachCall) {
  testing_support::Harness h;
  EXPECT_EQ(GetLanguage(), DisplayLanguage::English);
  // The language changes after a first call has answered, so a value cached by that call would
  // fail here.
  h.backend.set_language("ja-JP");
  EXPECT_EQ(GetLanguage(), DisplayLanguage::Japanese);
}

// The names follow no pattern ("plge", "efr", "e_j"), and Italian, Arabic and Chinese share the
// English play and exit images, so they cannot be built from a language code.
TEST(DisplayLanguage, ResourceNamesStandAsTheyAre) {
  struct Row {
    DisplayLanguage lang;
    LanguageResources r;
  };
  const Row rows[] = {
      {DisplayLanguage::Russian, {"pl", "e", "yes", "try", "zso/z"}},
      {DisplayLanguage::German, {"plge", "ege", "yes_ge", "try_ge", "zso/z_g"}},
      {DisplayLanguage::Italian, {"pl_en", "e_en", "yes_it", "try_it", "zso/z_it"}},
      {DisplayLanguage::Arabic, {"pl_en", "e_en", "yes_ar", "try_ar", "zso/z_ar"}},
      {DisplayLanguage::ChineseSimplified, {"pl_en", "e_en", "yes_cn", "try_cn", "zso/z_cn"}},
      {DisplayLanguage::French, {"pl_fr", "efr", "yes_fr", "try_fr", "zso/z_f"}},
      {DisplayLanguage::Portuguese, {"pl_po", "e_po", "yes_po", "try_po", "zso/z_po"}},
      {DisplayLanguage::Korean, {"pl_ko", "e_ko", "yes_ko", "try_ko", "zso/z_ko"}},
      {DisplayLanguage::Japanese, {"pl_ja", "e_j", "yes_ja", "try_ja", "zso/z_ja"}},
      {DisplayLanguage::English, {"pl_en", "e_en", "yes_", "try_", "zso/z_"}},
  };
  for (const Row& row : rows) {
    const LanguageResources& r = resources(row.lang);
    SCOPED_TRACE(to_string(row.lang));
    // STREQ compares characters; plain EQ would compare pointers.
    EXPECT_STREQ(r.play_image, row.r.play_image);
    EXPECT_STREQ(r.exit_image, row.r.exit_image);
    EXPECT_STREQ(r.right_voice, row.r.right_voice);
    EXPECT_STREQ(r.wrong_voice, row.r.wrong_voice);
    EXPECT_STREQ(r.lesson_prompt, row.r.lesson_prompt);
  }
}

// The scale is height / 480: 1080 / 480 = 2.25. It is not held at 1 for small screens, as 240
// gives 0.5.
TEST(ScaleFactor, FollowsTheScreenHeightOnly) {
  EXPECT_FLOAT_EQ(scale_factor(480), 1);
  EXPECT_FLOAT_EQ(scale_factor(720), 1.5f);
  EXPECT_FLOAT_EQ(scale_factor(1080), 2.25f);
  EXPECT_FLOAT_EQ(scale_factor(240), 0.5f);
}

}  // namespace
