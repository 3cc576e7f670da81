// The grown-ups' button of the menu (a hold opens the parents' screen, a tap does not) and
// what the parents' screen shows of a scripted week.
#include <gtest/gtest.h>

#include <set>

#include "progress/parents_game.h"

using namespace kidsums;

namespace {

using Game = ParentsGame;

// The world point of the grown-ups' button in an 800x480 window: the top-right corner.
constexpr const char* kButton = "[7.625, 4.29]";

TEST_F(Game, OnlyAHoldOfThreeSecondsOpensTheParentsScreen) {
  run("{\"load\": \"main\"}\n{\"frames\": 2}\n");
  struct Case {
    const char* what;
    std::string lines;
  } cases[] = {
      {"a tap", std::string("{\"tap\": ") + kButton + "}\n{\"frames\": 2}\n"},
      {"let go after 2.5 s", std::string("{\"press\": ") + kButton + "}\n{\"wait\": 2.5}\n" +
                                 "{\"release\": " + kButton + "}\n{\"frames\": 2}\n"},
      {"two holds of 2 s", std::string("{\"press\": ") + kButton + "}\n{\"wait\": 2}\n" +
                               "{\"release\": " + kButton + "}\n{\"press\": " + kButton +
                               "}\n{\"wait\": 2}\n{\"release\": " + kButton + "}\n"},
      {"a press that slid onto it", std::string("{\"press\": [0, 4.29]}\n{\"move\": ") + kButton +
                                        "}\n{\"wait\": 3.5}\n{\"release\": " + kButton + "}\n"},
  };
  for (const Case& c : cases) {
    run(c.lines);
    EXPECT_EQ(game.engine.scene_name(), "main") << c.what;
  }
  run(std::string("{\"press\": ") + kButton + "}\n{\"wait\": 2.9}\n");
  EXPECT_EQ(game.engine.find("Parents")->image()->picture(), "kids/ring7");  // the ring fills
  run("{\"wait\": 0.2}\n");
  EXPECT_EQ(game.engine.scene_name(), "parents");  // opened while still held
}

TEST_F(Game, ScreenShowsTheWeekOfTheActiveChild) {
  // 2026-12-14 to 2026-12-19: two sums a day, one right; today three signs of five right.
  for (int d = 14; d < 20; ++d) {
    add("2026-12-" + std::to_string(d), 1, true);
    add("2026-12-" + std::to_string(d), 1, false);
  }
  for (bool right : {true, true, true, false, false}) add("2026-12-20", -1, right, -2);
  run("{\"clock\": \"2026-12-20T18:00:00\"}\n{\"load\": \"parents\"}\n{\"frames\": 2}\n");
  EXPECT_EQ(text("Title"), "Parents' corner");
  EXPECT_EQ(text("Today"), "Today's mark: 6/10");
  // The sums, 6 of 12 right, are harder than the signs, 3 of 5.
  EXPECT_EQ(text("Kinds"),
            "addition, class 1: 12 answers, 50% right, 2.0 s\n"
            "comparison signs, class 1: 5 answers, 60% right, 2.0 s");
  std::string mistakes = text("Mistakes");
  EXPECT_EQ(mistakes.substr(0, mistakes.find('\n')), "Insert sign 5 .. 3  tapped <, right >");
  EXPECT_EQ(std::count(mistakes.begin(), mistakes.end(), '\n'), 7);  // 8 mistakes in all

  // Bars: today's 5 answers the tallest, yesterday's 2 as high as their share, none on a day
  // without answers.
  eng::GameObject* today = game.engine.find("Answered13");
  eng::GameObject* yesterday = game.engine.find("Answered12");
  ASSERT_NE(today, nullptr);
  ASSERT_NE(yesterday, nullptr);
  EXPECT_FLOAT_EQ(yesterday->image()->rect.size.y * 5, today->image()->rect.size.y * 2);
  EXPECT_EQ(game.engine.find("Answered0"), nullptr);  // 2026-12-07: no answers
  EXPECT_EQ(text("Day13"), "20");

  // Upright: the same in one column, the last 4 mistakes.
  record.add_child("Ann");
  run("{\"screen\": [480, 800]}\n{\"frames\": 1}\n");
  EXPECT_EQ(text("Today"), "Today's mark: 6/10");
  EXPECT_GT(game.engine.find("Mistakes")->text()->rect.offset.y,
            game.engine.find("Kinds")->text()->rect.offset.y);
}

// A question's blank where the answer goes ("2 + 3 = ") is left out of the line: in Arabic it
// would stand on the far side of the question.
TEST_F(Game, AMistakesQuestionStandsWithoutItsTrailingBlank) {
  add("2026-12-20", 1, false);
  for (auto [tag, line] :
       {std::pair{"ar", "2 + 3 =  اختار 4، والصحيح 5"}, {"en", "2 + 3 =  tapped 4, right 5"}}) {
    run(std::string("{\"language\": \"") + tag +
        "\"}\n{\"clock\": \"2026-12-20T18:00:00\"}\n{\"load\": \"parents\"}\n{\"frames\": 1}\n");
    EXPECT_EQ(text("Mistakes"), line) << tag;
  }
}

TEST_F(Game, EveryLanguageHasItsOwnTexts) {
  add("2026-12-20", 1, true);
  std::set<std::string> titles, marks;
  for (const char* tag : {"ru", "de", "it", "ar", "zh-CN", "fr", "pt", "ko", "ja", "en"}) {
    run(std::string("{\"language\": \"") + tag +
        "\"}\n{\"clock\": \"2026-12-20T18:00:00\"}\n{\"load\": \"parents\"}\n{\"frames\": 1}\n");
    titles.insert(text("Title"));
    marks.insert(text("Today"));
    EXPECT_NE(text("Today").find("10/10"), std::string::npos) << tag;
    EXPECT_NE(text("Kinds").find("1"), std::string::npos) << tag;
  }
  EXPECT_EQ(titles.size(), 10u);
  EXPECT_EQ(marks.size(), 10u);
}

}  // namespace
