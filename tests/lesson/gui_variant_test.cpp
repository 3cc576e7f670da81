// The GUI variants in the scene "gui_lesson": their set-up (no mark, right answer in slot 0
// or 1), and the question drawn in the immediate-mode GUI pass.
#include <gtest/gtest.h>

#include "lesson/z_ras.h"
#include "lesson_fixture.h"

using namespace kidsums;

namespace {

using lesson_testing::LessonGame;

nlohmann::json gui_dump(const eng::Engine& e) {
  nlohmann::json out = nlohmann::json::array();
  for (const eng::GuiLabel& l : e.gui().labels())
    out.push_back({{"rect", {l.rect.x, l.rect.y, l.rect.w, l.rect.h}},
                   {"text", l.text},
                   {"font_size", l.font_size}});
  return out;
}

TEST(GuiVariant, IsTheEnabledControllerAndKeepsNoMark) {
  LessonGame g("ru");
  GameManager::Instance().SetBa(1);
  // Class 1 subtraction 7 - 2, wrong values 9 and 3 (bound 10), rr from [0, 2] = 1.
  g.pose(1, {2.0f, 0.5f, 7.0f, 2.0f, 9.0f, 3.0f, 1.0f}, "gui_lesson");
  LessonController* lc = g.controller();
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(lc->type(), "NewPref1");
  EXPECT_EQ(lc->prim, "7 - 2 = ");
  EXPECT_EQ(lc->rr, 1);
  EXPECT_EQ(std::vector<int>(lc->slots.begin(), lc->slots.end()), (std::vector<int>{9, 5, 3}));
  EXPECT_EQ(g.cards(), (std::vector<std::string>{"Ka9", "Ka5", "Ka3"}));
  std::vector<nlohmann::json> draws = g.events("draw");
  EXPECT_FLOAT_EQ(draws.back()["hi"].get<float>(), 2.f);
  EXPECT_EQ(g.events("sound").at(0)["clip"], "zso/z");
  g.engine.load_scene("gui_lesson");
  EXPECT_TRUE(g.events("pref").empty());
  EXPECT_TRUE(g.logs().empty()) << "the mark is not read";
}

TEST(GuiVariant, SecondWrongValueBoundsAre20And30) {
  for (auto [level, hi] : {std::pair{2, 20.f}, {3, 30.f}}) {
    LessonGame g("ru");
    g.pose(level, {}, "gui_lesson");
    std::vector<nlohmann::json> draws = g.events("draw");
    ASSERT_GE(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[draws.size() - 2]["hi"].get<float>(), hi);
  }
}

TEST(GuiVariant, DrawsTheQuestionScaledInRussian) {
  struct Case {
    int height;
    std::vector<float> draws;  // class 2
    nlohmann::json labels;
  };
  // Screen 1000 wide: centre x 500.
  const Case cases[] = {
      // koff 1.5: k 1.5, n 2 (half to even), font 140, group 750 x 150 from x = 500 - 300.
      {720,
       {0.0f, 1.0f, 5.0f, 6.0f, 7.0f, 2.0f, 2.0f, 0.0f},
       {{{"rect", {200, 210, 750, 150}}, {"text", " 5+6+7 = "}, {"font_size", 140}}}},
      // koff 0.5: k 1, font 70.
      {240,
       {0.0f, 1.0f, 5.0f, 6.0f, 7.0f, 2.0f, 2.0f, 0.0f},
       {{{"rect", {300, 20, 500, 100}}, {"text", " 5+6+7 = "}, {"font_size", 70}}}},
      // koff 2.25: k 2.25, n 2; a bank problem: font 32, group at (500 - 450, 540 - 247.5),
      // label at (50, 0) in it, 675 x 270.
      {1080,
       {0.0f, 4.0f, 2.0f, 3.0f, 3.0f, 0.0f},
       {{{"rect", {100, 292.5, 675, 270}},
         {"text", " Сколько часов в 1/12 суток"},
         {"font_size", 32}}}},
      // koff 2.5 (1200 high): n 2, not 3.
      {1200,
       {0.0f, 1.0f, 5.0f, 6.0f, 7.0f, 2.0f, 2.0f, 0.0f},
       {{{"rect", {0, 350, 1250, 250}}, {"text", " 5+6+7 = "}, {"font_size", 140}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    LessonGame g("ru");
    g.backend.set_screen(1000, c.height);
    g.pose(2, c.draws, "gui_lesson");
    g.frame();
    EXPECT_EQ(gui_dump(g.engine), c.labels);
  }
}

TEST(GuiVariant, OtherLanguagesAskHowManyAnimals) {
  struct Case {
    float animal;
    const char* first;
  };
  // Only rows 0 to 3 have a name outside Russian.
  for (Case c : {Case{0.5f, "How many ducks?"}, {3.0f, "How many fishs?"}, {5.0f, "How many ?"}}) {
    LessonGame g("de");
    g.backend.set_screen(1600, 960);
    // Class 1 addition 4 + 4.
    g.pose(1, {c.animal, 1.0f, 4.0f, 4.0f, 2.0f, 2.0f, 0.0f}, "gui_lesson");
    g.frame();
    nlohmann::json expected = {{{"rect", {250, 50, 200, 30}}, {"text", c.first}, {"font_size", 0}},
                               {{"rect", {550, 50, 200, 30}}, {"text", " 8"}, {"font_size", 0}}};
    nlohmann::json got = gui_dump(g.engine);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["rect"], expected[0]["rect"]);
    EXPECT_EQ(got[0]["text"], expected[0]["text"]);
    EXPECT_EQ(got[1]["rect"], expected[1]["rect"]);
    EXPECT_EQ(got[1]["text"], expected[1]["text"]);
    EXPECT_EQ(got[0]["font_size"], got[1]["font_size"]) << "the font size is left as it is";
  }
}

}  // namespace
