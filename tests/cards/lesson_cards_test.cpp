// The cards with the real lesson: where they take the right answer from in each lesson scene
// and language, and a whole lesson of several exercises in the headless runner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_game.h"
#include "card_scene.h"
#include "cards/ka_p.h"
#include "cards/ka_p2.h"
#include "cards/timed_exercise.h"
#include "lesson/lesson_controller.h"
#include "state/game_manager.h"

using namespace kidsums;

using cards_test::all_of;
using cards_test::count_if;
using nlohmann::json;
using testing_support::Harness;

namespace {

struct Loaded {
  LessonController* lesson;
  DisplayLanguage lang;
};

// Loads a scene of the game in that language at class level 2 and runs its set-up frame.
Loaded load(Harness& h, const std::string& scene, const std::string& tag, int seed) {
  scenes::register_game(h.engine);
  h.backend.set_language(tag);
  h.engine.random().seed(static_cast<std::uint64_t>(seed));
  GameManager::Instance().SetType(2);
  GameManager::Instance().SetF(0);
  h.engine.load_scene(scene);
  h.frame();
  eng::GameObject* cam = h.engine.find("Main Camera");
  return {cam ? enabled_lesson_controller(*cam) : nullptr, GetLanguage()};
}

TEST(LessonCards, EveryCardOfTheLessonHoldsTheRightAnswerInEveryLanguage) {
  for (const char* tag : {"ru", "de", "it", "ar", "zh-CN", "fr", "pt", "ko", "ja", "en", "es"}) {
    SCOPED_TRACE(tag);
    Harness h;
    Loaded l = load(h, "1r", tag, 3);
    ASSERT_NE(l.lesson, nullptr);
    EXPECT_EQ(lesson_variant_for(*h.engine.find("Main Camera"), l.lang), l.lesson);
    std::vector<ka_p*> cards = all_of<ka_p>(h.engine);
    ASSERT_EQ(cards.size(), 3u);
    for (ka_p* c : cards) EXPECT_EQ(c->num_chis, l.lesson->num_chis);
    h.tap_object("Ka" + std::to_string(l.lesson->num_chis));
    EXPECT_EQ(GameManager::Instance().Ba, 3);
    EXPECT_EQ(count_if(h.events("sound"), "clip", resources(l.lang).right_voice), 3);
  }
}

// The timed scene knows only the Russian and the English variant, and the GUI lesson only a
// GUI variant: a display language without a scored variant of its own on the camera reads the
// enabled controller, which laid out the cards.
TEST(LessonCards, WithoutAVariantOfTheDisplayLanguageTheEnabledControllerGivesTheAnswer) {
  struct Case {
    const char* scene;
    const char* tag;
    const char* variant;
    bool own_variant;  // the camera has the scored variant of the display language
  };
  const Case cases[] = {
      {"timed", "ru", "NewPref", true},        {"timed", "en", "NewPref3", true},
      {"timed", "ko", "NewPref3", false},      {"timed", "de", "NewPref3", false},
      {"gui_lesson", "ru", "NewPref1", false}, {"gui_lesson", "ja", "NewPref1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.tag);
    for (int seed = 1; seed <= 3; ++seed) {
      Harness h;
      Loaded l = load(h, c.scene, c.tag, seed);
      ASSERT_NE(l.lesson, nullptr);
      EXPECT_EQ(l.lesson->type(), c.variant);
      eng::GameObject* cam = h.engine.find("Main Camera");
      EXPECT_EQ(lesson_variant_for(*cam, l.lang) != nullptr, c.own_variant);
      int right = l.lesson->num_chis;
      std::string timed = c.scene;
      if (timed == "timed") {
        h.frame();  // the second timed cards' set-up
        // Two cards for the same wrong value are possible; the right card is always swapped.
        std::vector<ka_p2*> cards = all_of<ka_p2>(h.engine);
        ASSERT_GE(cards.size(), 4u);
        for (ka_p2* card : cards) EXPECT_EQ(card->num_chis, right);
        h.tap_object("Ka" + std::to_string(right));
        EXPECT_EQ(cam->get<game2>()->wl, 1);
      } else {
        std::vector<ka_p*> cards = all_of<ka_p>(h.engine);
        ASSERT_EQ(cards.size(), 3u);
        for (ka_p* card : cards) EXPECT_EQ(card->num_chis, right);
        h.tap_object("Ka" + std::to_string(right));
        EXPECT_EQ(GameManager::Instance().Ba, 3);
      }
    }
  }
}

TEST(LessonCards, TheTimedSceneShowsTheQuestionAndCountsDownFromTwenty) {
  for (const char* tag : {"ru", "en"}) {
    SCOPED_TRACE(tag);
    Harness h;
    Loaded l = load(h, "timed", tag, 5);
    ASSERT_NE(l.lesson, nullptr);
    eng::GameObject* question = h.engine.find("Question");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text()->text(), l.lesson->prim);
    EXPECT_FALSE(l.lesson->prim.empty());
    eng::GameObject* timer = h.engine.find("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->text()->text(), "20");
    ASSERT_NE(h.engine.find("k"), nullptr);
    ASSERT_NE(h.engine.find("Home"), nullptr);
    // The selector runs first: only the variant of the display language was created.
    EXPECT_EQ(h.events("create").size(), 3u);
    // No tap: after twenty seconds the exercise is lost, and the lesson follows.
    h.wait(20);
    h.frames(2);
    std::vector<std::string> created = h.fields("create", "template");
    ASSERT_GE(created.size(), 5u);
    EXPECT_EQ(created[3], "le/paintsplat");
    EXPECT_EQ(created[4], "le/k2");
    h.wait(7);
    EXPECT_EQ(h.engine.scene_name(), "1r");
    EXPECT_EQ(GameManager::Instance().B1, 0);
  }
}

// A whole lesson through the headless runner: the script goes in piece by piece, and each
// answer is chosen from the lesson dump of the piece before.
class LessonRun {
 public:
  std::vector<json> run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream err;
    std::size_t before = out_.str().size();
    EXPECT_EQ(game_.runner.run(in, err), 0) << err.str();
    std::vector<json> events;
    std::istringstream lines(out_.str().substr(before));
    std::string line;
    while (std::getline(lines, line)) events.push_back(json::parse(line));
    trace_.insert(trace_.end(), events.begin(), events.end());
    return events;
  }
  json lesson() {
    return run(R"({"dump": "lesson"})"
               "\n")
        .back()["lesson"];
  }
  // A card value of the current exercise that is not the right answer.
  static int wrong(const json& lesson) {
    for (int v : lesson["slots"])
      if (v != lesson["num_chis"]) return v;
    ADD_FAILURE() << "no wrong card in " << lesson.dump();
    return 0;
  }
  static std::string tap(int value) { return R"({"tap": "Ka)" + std::to_string(value) + "\"}\n"; }
  std::vector<json> of(const std::string& ev) const {
    std::vector<json> found;
    for (const auto& e : trace_)
      if (e["ev"] == ev) found.push_back(e);
    return found;
  }

 private:
  std::ostringstream out_;
  HeadlessGame game_{out_};
  std::vector<json> trace_;
};

TEST(LessonCards, AWholeLessonWithRightAndWrongAnswersKeepsTheMarks) {
  LessonRun r;
  r.run(R"({"seed": 11})"
        "\n");
  GameManager::Instance().SetType(2);
  GameManager::Instance().SetF(0);
  r.run(R"({"load": "1r"})"
        "\n"
        R"({"frames": 1})"
        "\n");

  // Each answer is recorded once by each of the three cards.
  struct Exercise {
    int wrong_taps;
    bool firework;
  };
  const Exercise exercises[] = {{1, false}, {0, false}, {2, true}, {0, false}};
  for (const Exercise& ex : exercises) {
    json lesson = r.lesson();
    ASSERT_FALSE(lesson.is_null());
    GameManager::Instance().SetF(ex.firework ? 1 : 0);
    for (int i = 0; i < ex.wrong_taps; ++i) {
      auto events = r.run(LessonRun::tap(LessonRun::wrong(lesson)) + R"({"wait": 3})"
                                                                     "\n");
      for (const auto& e : events) EXPECT_NE(e["ev"], "scene");
    }
    auto events = r.run(LessonRun::tap(lesson["num_chis"]) + R"({"wait": 1.9})"
                                                             "\n");
    for (const auto& e : events) EXPECT_NE(e["ev"], "scene");
    events = r.run(std::string(ex.firework ? R"({"wait": 7.2})" : R"({"wait": 0.2})") + "\n");
    EXPECT_EQ(count_if(events, "ev", "scene"), 1);
    EXPECT_EQ(count_if(events, "template", "shar"), ex.firework ? 3 : 0);
    EXPECT_EQ(count_if(events, "template", "pp"), ex.firework ? 3 : 0);
  }

  // Right / answers before each set-up: 0/0, 3/6, 6/9, 9/18, 12/21.
  std::vector<std::pair<std::string, int>> marks;
  for (const auto& p : r.of("pref")) marks.emplace_back(p["key"], p["value"]);
  const std::vector<std::pair<std::string, int>> expected = {
      {"hig", 0},       {"highscore", 0}, {"hig", 5},       {"highscore", 5}, {"hig", 6},
      {"highscore", 6}, {"hig", 5},       {"highscore", 5}, {"hig", 5}};
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(r.of("save").size(), expected.size());
  json manager = r.run(R"({"dump": "manager"})"
                       "\n")
                     .back()["manager"];
  EXPECT_EQ(manager["Ba"], 12);
  EXPECT_EQ(manager["B1"], 21);
}

}  // namespace
