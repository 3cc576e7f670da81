// The lesson controller in the lesson scene, driven through the headless engine: the record
// it poses from queued draws, the wrong values and the slot swap, the cards, the prompt, the
// question label, the marks it stores, the quit key, the variant of each language, and what
// it does when a piece of the scene is missing.
#include <gtest/gtest.h>

#include <set>

#include "lesson/z_ras.h"
#include "lesson_fixture.h"

using namespace kidsums;

namespace {

using lesson_testing::LessonGame;

struct RecordCase {
  const char* name;
  const char* language;
  int level;
  std::vector<float> draws;  // animal row, the generator's draws, then the set-up's
  const char* variant;
  int ds, ot;
  // Left empty for a class above 0, it means that the text is not compared, as in the French bank
  // case. For class 0 the question really must be empty.
  std::string prim;
  int num_animal, rr;
  std::vector<int> slots;  // final slots = the cards from left to right
  // Questions that contain words (signs, missing numbers, bank problems) use 17; bare arithmetic
  // and the empty question use 70.
  int font_size;
  // Zero marks the sign exercises: their wrong cards are the two other signs, so no wrong value is
  // drawn and the bound is not checked.
  float wrong_hi;  // the upper bound of the second wrong value's draw
};

const std::vector<RecordCase>& record_cases() {
  // Draws lose their fraction. In the first case 3.5 gives animal 3, 1.5 gives ds 1, 4.2 and 3.7
  // give 4 + 3 = 7; 7.0 equals the answer and is drawn again as 5, 9.99 gives 9 and 1.2 gives rr
  // 1. The answer starts in slot 0, as {7, 5, 9}, and changes places with slot rr, giving {5, 7,
  // 9}. Negative draws round toward zero: -1.5 gives -1. Adding or dropping a draw in the
  // controller shifts all later values.
  static const std::vector<RecordCase> all = {
      {"class 1 addition; a wrong value equal to the answer is drawn again",
       "ru",
       1,
       {3.5f, 1.5f, 4.2f, 3.7f, 7.0f, 5.5f, 9.99f, 1.2f},
       "NewPref",
       1,
       7,
       "4 + 3 = ",
       3,
       1,
       {5, 7, 9},
       70,
       10},
      {"class 1 sign, left side less, rr = 1",
       "ru",
       1,
       {0.0f, -1.5f, 3.1f, 6.2f, 1.0f},
       "NewPref",
       -1,
       -2,
       "Вставь знак 3 .. 6",
       0,
       1,
       {-1, -2, -3},
       17,
       0},
      {"class 1 sign, left side less, rr = 2",
       "ru",
       1,
       {0.0f, -1.5f, 3.1f, 6.2f, 2.4f},
       "NewPref",
       -1,
       -2,
       "Вставь знак 3 .. 6",
       0,
       2,
       {-3, -1, -2},
       17,
       0},
      {"class 1 sign, equal, English",
       "en-GB",
       1,
       {7.9f, -1.0f, 5.0f, 5.0f, 0.0f},
       "NewPref3",
       -1,
       -1,
       "Insert sign 5 .. 5",
       7,
       0,
       {-1, -3, -2},
       17,
       0},
      {"class 1 missing number, the answer 5 twice redrawn; wrong values may be equal",
       "de",
       1,
       {1.0f, -2.5f, 5.5f, 5.0f, 6.0f, 5.9f, 6.9f, 0.0f},
       "NewPref4",
       -2,
       5,
       "Fügen Sie die fehlende Nummer ein 0, 1, 2, 3, 4, ..,6, 7, 8, 9, 10, ",
       1,
       0,
       {5, 6, 6},
       17,
       10},
      {"class 2 right answer 12, Russian bound 35",
       "ru",
       2,
       {2.0f, 7.5f, 12.3f, 5.0f, 10.0f, 12.5f, 34.9f, 0.3f},
       "NewPref",
       7,
       12,
       " x +5 = 17",
       2,
       0,
       {12, 10, 34},
       70,
       35},
      {"class 2 in German: bound 20",
       "de-AT",
       2,
       {2.0f, 7.5f, 12.3f, 5.0f, 2.0f, 20.0f, 2.3f},
       "NewPref4",
       7,
       12,
       " x +5 = 17",
       2,
       2,
       {20, 2, 12},
       70,
       20},
      {"class 2 sign in Korean: the cards are the signs",
       "ko",
       2,
       {0.0f, -1.0f, 10.0f, 4.0f, 2.0f, 0.5f},
       "NewPref6",
       -1,
       -3,
       "삽입 기호 4+10 .. 2",
       0,
       0,
       {-3, -2, -1},
       17,
       0},
      {"class 2 bank problem, French",
       "fr",
       2,
       {6.0f, 4.0f, 8.0f, 2.0f, 2.0f, 1.0f},
       "NewPref5",
       4,
       36,
       "",
       6,
       1,
       {2, 36, 2},
       17,
       20},
      {"class 3 bank problem, Russian bound 49 reaches the largest wrong value",
       "ru",
       3,
       {0.0f, 4.5f, 35.9f, 3.0f, 49.0f, 0.0f},
       "NewPref",
       4,
       4,
       "У Димы 28 значков. А у Пети 7 значков. Во сколько раз у Димы больше значков?",
       0,
       0,
       {4, 3, 49},
       17,
       49},
      {"class 3 product 78 in Italian: bound 30",
       "it",
       3,
       {0.0f, 2.5f, 6.0f, 13.0f, 2.0f, 30.0f, 2.4f},
       "NewPref9",
       2,
       78,
       "6*13= ",
       0,
       2,
       {30, 2, 78},
       70,
       30},
      {"class 3 sum and difference 79, the largest card, Arabic",
       "ar",
       3,
       {0.0f, 0.5f, 32.0f, 52.0f, 5.0f, 9.0f, 29.0f, 1.5f},
       "NewPref10",
       0,
       79,
       "32+52-5= ",
       0,
       1,
       {9, 79, 29},
       70,
       30},
      {"class 3 missing factor, Chinese",
       "zh-Hans-CN",
       3,
       {5.0f, 5.5f, 4.0f, 7.0f, 3.0f, 4.0f, 8.0f, 0.0f},
       "NewPref11",
       5,
       4,
       " x * 7 = 28",
       5,
       0,
       {4, 3, 8},
       70,
       30},
      {"class 3 division, Japanese",
       "ja",
       3,
       {4.0f, 3.5f, 12.9f, 9.9f, 2.0f, 9.0f, 2.0f, 1.0f},
       "NewPref7",
       3,
       9,
       "108/12 = ",
       4,
       1,
       {2, 9, 2},
       70,
       30},
      {"class 3 missing dividend, Portuguese",
       "pt-BR",
       3,
       {4.0f, 6.5f, 6.0f, 8.0f, 10.0f, 21.0f, 0.0f},
       "NewPref8",
       6,
       48,
       " x / 6 = 8",
       4,
       0,
       {48, 10, 21},
       70,
       30},
      {"class level 0: no generator, empty question",
       "ru",
       0,
       {1.0f, 5.0f, 10.0f, 0.0f},
       "NewPref",
       0,
       0,
       "",
       1,
       0,
       {0, 5, 10},
       70,
       10},
  };
  return all;
}

TEST(LessonController, PosesTheExerciseOfTheQueuedDraws) {
  for (const RecordCase& c : record_cases()) {
    SCOPED_TRACE(c.name);
    LessonGame g(c.language);
    g.pose(c.level, c.draws);
    LessonController* lc = g.controller();
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->type(), c.variant);
    EXPECT_EQ(lc->a, c.level);
    EXPECT_EQ(lc->ds, c.ds);
    EXPECT_EQ(lc->ot, c.ot);
    EXPECT_EQ(lc->num_chis, c.ot);
    // The cases that leave the text out are skipped here, but the label is still compared with
    // prim below.
    if (!c.prim.empty() || c.level == 0) {
      EXPECT_EQ(lc->prim, c.prim);
    }
    EXPECT_EQ(lc->num_animal, c.num_animal);
    EXPECT_EQ(lc->rr, c.rr);
    EXPECT_EQ(std::vector<int>(lc->slots.begin(), lc->slots.end()), c.slots);
    // A draw left in the queue would mean that an expected step, such as drawing again after a
    // value equal to the answer, did not happen.
    EXPECT_EQ(g.engine.random().queued(), 0u) << "draws left over";
    // The right answer is in slot rr.
    EXPECT_EQ(lc->slots[static_cast<std::size_t>(lc->rr)], lc->ot);

    // The cards, left to right at y = -3.
    std::vector<std::string> names;
    for (int v : c.slots) names.push_back("Ka" + std::to_string(v));
    EXPECT_EQ(g.cards(), names);
    std::vector<nlohmann::json> created = g.events("create");
    ASSERT_EQ(created.size(), 3u);
    // Cards are created in slot order, 3 apart: x is -2, 1 and 4. The template and the object name
    // are both built from the slot's value, which for signs is the negative code.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(created[i]["template"], "kards/kard" + std::to_string(c.slots[i]));
      EXPECT_EQ(created[i]["at"], nlohmann::json({-2.0 + 3.0 * static_cast<double>(i), -3, 0}));
    }

    // The question label.
    const eng::Text* label = g.engine.find("Question")->text();
    EXPECT_EQ(label->font_size(), c.font_size);
    EXPECT_EQ(label->text(), lc->prim);

    // The second wrong value's bound: the last [2, hi] draw before the slot draw.
    if (c.wrong_hi > 0) {
      // The last draw picks the slot, so the one before it belongs to the second wrong value. A
      // repeated draw uses the same bounds, so this holds for the cases that draw again too.
      std::vector<nlohmann::json> draws = g.events("draw");
      ASSERT_GE(draws.size(), 2u);
      EXPECT_FLOAT_EQ(draws[draws.size() - 2]["hi"].get<float>(), c.wrong_hi);
      EXPECT_FLOAT_EQ(draws[draws.size() - 2]["lo"].get<float>(), 2.f);
    }
    // An upper bound of 2.4 cut to a whole number reaches slot 2 and no further.
    EXPECT_FLOAT_EQ(g.events("draw").back()["hi"].get<float>(), 2.4f);
  }
}

TEST(LessonController, MovesTheBoardAndSpeaksThePromptOfItsLanguage) {
  const std::pair<const char*, const char*> prompts[] = {
      {"ru", "zso/z"},       {"de", "zso/z_g"},  {"fr", "zso/z_f"},  {"ko", "zso/z_ko"},
      {"ja", "zso/z_ja"},    {"pt", "zso/z_po"}, {"it", "zso/z_it"}, {"ar", "zso/z_ar"},
      {"zh-CN", "zso/z_cn"}, {"en", "zso/z_"},   {"es", "zso/z_"},   {"zh-TW", "zso/z_"}};
  // Languages without a variant of their own, here Spanish and traditional Chinese, get the same
  // prompt as English.
  for (auto [language, prompt] : prompts) {
    SCOPED_TRACE(language);
    LessonGame g(language);
    // No draws are queued, so the exercise is random; the prompt and the board do not depend on
    // it.
    g.pose(1, {});
    std::vector<nlohmann::json> sounds = g.events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["clip"], prompt);
    EXPECT_EQ(sounds[0]["at"], nlohmann::json({0, 0, 0}));
    eng::Vec3 board = g.engine.find("0_9175c_99c9df4b_orig")->position();
    EXPECT_EQ(board, (eng::Vec3{0, 1.5f, -0.1f}));
  }
}

TEST(LessonController, StoresTheMarkOfItsSetUpUnderHigAndHighscore) {
  LessonGame g("ru");
  GameManager& gm = GameManager::Instance();
  gm.SetB();
  // Three right answers out of four make the mark 7: 10 * 3 / 4 is 7.5, and the fraction is
  // dropped.
  for (int b : {1, 1, 1, 0}) gm.SetBa(b);
  g.pose(1, {});
  EXPECT_EQ(g.logs(), std::vector<std::string>{"7"});
  ASSERT_EQ(g.prefs_written("hig").size(), 1u);
  EXPECT_EQ(g.prefs_written("hig")[0]["value"], 7);
  EXPECT_EQ(g.engine.prefs().get_int("hig"), 7);
  EXPECT_TRUE(g.prefs_written("highscore").empty());
  // Each write is followed by a save.
  std::vector<nlohmann::json> all = g.events();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]["ev"] == "pref") {
      // at() throws when a write is the last event, so a missing save fails the test instead of
      // reading past the end.
      EXPECT_EQ(all.at(i + 1)["ev"], "save");
    }

  // A right answer, then the scene is loaded again: the old controller stores its own mark.
  gm.SetBa(1);
  // The trace is cleared so that the writes found below come from loading the scene again.
  g.clear_trace();
  g.engine.load_scene("1r");
  std::vector<nlohmann::json> highscore = g.prefs_written("highscore");
  ASSERT_EQ(highscore.size(), 1u);
  // The old controller stores the 7 from its own set-up, although the answer just added has
  // already raised the tally.
  EXPECT_EQ(highscore[0]["value"], 7);
  EXPECT_EQ(g.engine.prefs().get_int("highscore"), 7);
  // The new controller's set-up runs in this frame and counts four right out of five: 10 * 4 / 5
  // is 8.
  g.frame();
  EXPECT_EQ(g.engine.prefs().get_int("hig"), 8);
}

TEST(LessonController, EveryScoredVariantWritesHigAndHighscore) {
  // The simplified-Chinese variant writes "hig" like the others.
  for (const char* language : {"zh-Hans", "ar", "pt", "es"}) {
    SCOPED_TRACE(language);
    LessonGame g(language);
    GameManager::Instance().SetBa(1);
    g.pose(2, {});
    // The default of -1 keeps "not written" apart from a mark of 0. One right answer out of one
    // gives 10.
    EXPECT_EQ(g.engine.prefs().get_int("hig", -1), 10);
    g.engine.load_scene("1r");
    EXPECT_EQ(g.prefs_written("highscore").size(), 1u);
  }
}

TEST(LessonController, QuitsOnTheBackKeyOnAndroidOnly) {
  for (const char* platform : {"Android", "Linux", "iOS"}) {
    SCOPED_TRACE(platform);
    LessonGame g;
    g.backend.set_platform(platform);
    g.pose(1, {});
    // A frame without the key comes first, to show that running on Android does not quit by
    // itself.
    g.frame();
    EXPECT_FALSE(g.engine.quit_requested());
    g.input.escape_released = true;
    g.frame();
    EXPECT_EQ(g.engine.quit_requested(), std::string(platform) == "Android");
  }
}

TEST(VariantSelection, EnablesTheVariantOfTheDisplayLanguageOnly) {
  struct Case {
    const char* language;
    const char* variant;
  };
  // Tags may use a hyphen or an underscore, and the region is ignored except for Chinese: "zh-SG"
  // selects the simplified variant, while plain "zh" and "zh-TW" fall back to NewPref3, as do
  // unknown languages.
  const Case cases[] = {{"ru-RU", "NewPref"},   {"de", "NewPref4"},     {"fr_CA", "NewPref5"},
                        {"ko", "NewPref6"},     {"ja", "NewPref7"},     {"pt-PT", "NewPref8"},
                        {"it", "NewPref9"},     {"ar-EG", "NewPref10"}, {"zh-Hans", "NewPref11"},
                        {"zh-SG", "NewPref11"}, {"en-US", "NewPref3"},  {"es", "NewPref3"},
                        {"zh", "NewPref3"},     {"zh-TW", "NewPref3"},  {"und", "NewPref3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LessonGame g(c.language);
    g.pose(1, {});
    eng::GameObject* cam = g.engine.find("Main Camera");
    ASSERT_NE(cam, nullptr);
    std::vector<std::string> enabled, created;
    for (const auto& b : cam->behaviours()) {
      // The selector sits on the same camera as the variants and is not one itself, so it is left
      // out of both lists.
      if (b->type() == "z_ras") continue;
      // Enabled and awoken are gathered separately, because a variant that was switched off after
      // waking would already have drawn an exercise.
      if (b->enabled()) enabled.emplace_back(b->type());
      if (b->awoken()) created.emplace_back(b->type());
    }
    EXPECT_EQ(enabled, std::vector<std::string>{c.variant});
    // A disabled variant never ran its creation: it drew nothing and stores nothing.
    EXPECT_EQ(created, std::vector<std::string>{c.variant});
    DisplayLanguage lang = language_of_tag(c.language);
    // A lookup by language must find the very object that is running, since another variant on the
    // camera would hold an exercise that was not posed.
    LessonController* read = lesson_variant_for(*cam, lang);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type(), c.variant);
    EXPECT_EQ(read, g.controller());
  }
}

TEST(VariantSelection, ScaleFactorIsSetAtSetUpFromTheScreenHeight) {
  // The factor is the height divided by 480: 720 / 480 is 1.5. The width stays at 1000 throughout
  // and plays no part.
  const std::pair<int, float> cases[] = {{480, 1.f}, {720, 1.5f}, {1080, 2.25f}, {240, 0.5f}};
  for (auto [height, koff] : cases) {
    LessonGame g;
    g.backend.set_screen(1000, height);
    // The factor is static and outlives a test, so it is cleared to prove that this run sets it.
    z_ras::koff = 0;
    GameManager::Instance().SetType(1);
    // The scene is loaded by hand instead of through pose() so that the factor can be read between
    // creation and the first frame.
    g.engine.load_scene("1r");
    EXPECT_EQ(z_ras::koff, 0.f) << "set at set-up, not at creation";
    g.frame();
    EXPECT_FLOAT_EQ(z_ras::koff, koff);
  }
}

TEST(VariantSelection, SecondSelectorKnowsRussianAndEnglishOnly) {
  for (auto [language, variant] :
       {std::pair{"ru", "NewPref"}, {"ko", "NewPref3"}, {"de", "NewPref3"}, {"en", "NewPref3"}}) {
    SCOPED_TRACE(language);
    LessonGame g(language);
    g.engine.register_scene("timed_like", [](eng::Engine& e) {
      eng::GameObject& cam = e.create_object("Main Camera", {0, 0, -10});
      cam.add_camera();
      // This selector is given two variants, both added enabled, so it has to leave one of them
      // running. Korean and German have variants elsewhere but end up with NewPref3 here.
      cam.add<z_ras2>();
      cam.add<NewPref>();
      cam.add<NewPref3>();
    });
    g.backend.set_screen(800, 720);
    g.pose(1, {}, "timed_like");
    ASSERT_NE(g.controller(), nullptr);
    EXPECT_EQ(g.controller()->type(), variant);
    EXPECT_FLOAT_EQ(z_ras2::koff, 1.5f);
  }
}

TEST(LessonController, CarriesOnWhenPiecesAreMissing) {
  LessonGame g("ru");
  g.engine.add_missing("kards/kard7");
  g.engine.add_missing("zso/z");
  // Class 1, 4 + 3 = 7 in slot 0, wrong values 5 and 9.
  g.pose(1, {0.0f, 1.5f, 4.2f, 3.7f, 5.5f, 9.5f, 0.0f});
  ASSERT_NE(g.controller(), nullptr);
  EXPECT_EQ(g.controller()->ot, 7);
  // Even the card with the right answer may be missing: the other two are still made, and the
  // question and its answer stand.
  EXPECT_EQ(g.cards(), (std::vector<std::string>{"Ka5", "Ka9"}));
  // A set is used so that neither the order of the reports nor a repeated one matters.
  std::set<std::string> missing;
  for (const auto& e : g.events("missing")) missing.insert(e["path"].get<std::string>());
  EXPECT_EQ(missing, (std::set<std::string>{"kards/kard7", "zso/z"}));
  EXPECT_EQ(g.engine.find("Question")->text()->text(), "4 + 3 = ");

  // A scene without the board and without a question label.
  LessonGame bare("de");
  bare.engine.register_scene("bare", [](eng::Engine& e) {
    eng::GameObject& cam = e.create_object("Main Camera", {0, 0, -10});
    cam.add_camera();
    cam.add<z_ras>();
    cam.add_disabled<NewPref4>();
  });
  bare.pose(1, {}, "bare");
  ASSERT_NE(bare.controller(), nullptr);
  EXPECT_EQ(bare.cards().size(), 3u);
  // One report is for the board and one for the question label; the three cards appear all the
  // same.
  EXPECT_EQ(bare.events("missing").size(), 2u);
  // A few more frames check that the controller also keeps running without those objects, not just
  // its set-up.
  bare.frames(3);
}

TEST(LessonController, LessonRunsInEveryLanguageAndClass) {
  for (const char* language :
       {"ru", "de", "fr", "ko", "ja", "pt", "it", "ar", "zh-CN", "en", "es"}) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(std::string(language) + " class " + std::to_string(level));
      LessonGame g(language);
      // The seed is set before posing, so a failing exercise comes back on the next run. It
      // differs by class but not by language.
      g.engine.random().seed(static_cast<std::uint64_t>(level) * 7919u);
      g.pose(level, {});
      g.frames(5);
      LessonController* lc = g.controller();
      ASSERT_NE(lc, nullptr);
      EXPECT_FALSE(lc->prim.empty());
      std::vector<eng::GameObject*> cards = g.card_objects();
      ASSERT_EQ(cards.size(), 3u);
      const float xs[] = {-2, 1, 4};
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i]->position(), (eng::Vec3{xs[i], -3, 0}));
        EXPECT_NE(cards[i]->collider(), nullptr);
        EXPECT_EQ(cards[i]->name(), "Ka" + std::to_string(lc->slots[i]));
      }
      // Whatever was drawn, the slot that rr names must hold the right answer, as an answer
      // behaviour could not find the right card otherwise.
      EXPECT_EQ(lc->slots[static_cast<std::size_t>(lc->rr)], lc->num_chis);
      EXPECT_TRUE(g.events("missing").empty());
      // A tap on a card does nothing yet: the cards carry no answer behaviour.
      g.tap_object(cards[0]->name());
      EXPECT_EQ(g.engine.scene_name(), "1r");
    }
  }
}

}  // namespace
