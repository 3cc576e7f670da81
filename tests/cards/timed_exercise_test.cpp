// The timed exercise frame by frame in a small scene of its own: game2 on the camera, three
// lesson cards, the object "k" and the countdown.
#include "cards/timed_exercise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "card_scene.h"
#include "cards/ka_p2.h"
#include "state/game_manager.h"

using namespace kidsums;

using cards_test::all_of;
using cards_test::count_if;
using cards_test::count_log;
using cards_test::Thing;
using testing_support::Harness;

namespace {

// Makes the card "Ka7" at its own set-up, which comes after game2's.
class LateCard : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(LateCard)
  void start() override { cards_test::add_object(engine(), {"Ka7", {6, 0, 0}}); }
};

int count_behaviours(const eng::GameObject& o, std::string_view type) {
  int n = 0;
  for (const auto& b : o.behaviours()) n += b->type() == type;
  return n;
}

class TimedExerciseTest : public ::testing::Test {
 protected:
  void build(int right, std::vector<Thing> things, bool late_card = false) {
    scenes::register_effect_templates(h.engine);
    h.engine.register_scene("timed_test", [right, things, late_card](eng::Engine& e) {
      cards_test::add_camera(e, right).add<game2>();
      for (const Thing& t : things) cards_test::add_object(e, t);
      if (late_card) e.create_object("Maker").add<LateCard>();
      e.create_object("k", {7, 0, 0}).add_sprite("le/k", {2, 2});
      eng::GameObject& timer = e.create_object("Timer");
      timer.add<countt>().startText = &timer.add_text();
    });
    cards_test::register_reload_target(h.engine);
    h.engine.load_scene("timed_test");
  }
  // Builds the scene and runs the frames until every card's timed cards are set up.
  void start(int right, std::vector<Thing> things = cards_test::lesson_layout()) {
    build(right, std::move(things));
    h.frames(2);
    h.clear_trace();
  }
  game2& timed() { return *h.engine.find("Main Camera")->get<game2>(); }
  countt& countdown() { return *h.engine.find("Timer")->get<countt>(); }
  std::vector<std::string> created() const { return h.fields("create", "template"); }

  Harness h;
};

TEST_F(TimedExerciseTest, EveryCardOfAValueGetsTimedCardsTwiceAtSetUpAndLateOnesOnce) {
  std::vector<Thing> things = cards_test::lesson_layout();
  things.push_back({"Ka3", {-6, -3, 0}});   // a second card of the same name
  things.push_back({"Ka100", {-6, 0, 0}});  // outside the values the swap looks for
  build(5, things, true);
  h.frames(2);
  std::vector<eng::GameObject*> objects = h.engine.objects();
  auto named = [&](const std::string& name, int nth) {
    for (eng::GameObject* o : objects)
      if (o->name() == name && nth-- == 0) return o;
    return static_cast<eng::GameObject*>(nullptr);
  };
  // Both cards named Ka3 are timed cards: the two wrong answers may be equal.
  for (eng::GameObject* card :
       {named("Ka3", 0), named("Ka3", 1), named("Ka5", 0), named("Ka12", 0)}) {
    SCOPED_TRACE(card->name());
    EXPECT_FALSE(card->get<ka_p>()->enabled());
    EXPECT_EQ(count_behaviours(*card, "ka_p2"), 2);
  }
  eng::GameObject* kept = named("Ka100", 0);
  EXPECT_TRUE(kept->get<ka_p>()->enabled());
  EXPECT_EQ(count_behaviours(*kept, "ka_p2"), 0);
  eng::GameObject* late = named("Ka7", 0);
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(late->get<ka_p>()->enabled());
  EXPECT_EQ(count_behaviours(*late, "ka_p2"), 1);
  for (ka_p2* card : all_of<ka_p2>(h.engine)) EXPECT_TRUE(card->started());

  // Every timed card handles every tap: 4 × 2 + 1, and the kept lesson card.
  h.clear_trace();
  h.tap_object("box");
  EXPECT_EQ(h.logs().size(), 10u);

  // A tap on the twin neither scores nor speaks.
  h.clear_trace();
  h.tap({-6, -3});
  ASSERT_NE(GameManager::existing(), nullptr);
  EXPECT_EQ(GameManager::existing()->B1, 1) << "only the kept lesson card scores";
  EXPECT_EQ(count_if(h.events("sound"), "clip", "try_"), 1);

  // The kept lesson card still scores and speaks; for the timed cards Ka100 is wrong.
  h.clear_trace();
  h.tap_object("Ka100");
  ASSERT_NE(GameManager::existing(), nullptr);
  EXPECT_EQ(GameManager::existing()->B1, 2);
  EXPECT_EQ(count_if(h.events("sound"), "clip", "try_"), 1);
  EXPECT_EQ(timed().wl, 2);
}

TEST_F(TimedExerciseTest, ARightTapShowsTheRightPictureOnceAndReloadsSevenSecondsLater) {
  start(5);
  h.wait(5);
  h.tap_object("Ka5");
  EXPECT_EQ(timed().wl, 1);
  EXPECT_EQ(count_log(h, "name: kard5"), 6);
  EXPECT_TRUE(created().empty());
  h.frame();  // game2 sees the outcome in the next frame
  double shown = h.engine.time().realtime;
  EXPECT_TRUE(timed().ok1);
  EXPECT_EQ(created(), std::vector<std::string>{"le/k1"});
  EXPECT_EQ(h.events("create")[0]["at"], nlohmann::json::array({7, 0, -1}));
  ASSERT_EQ(h.events("hide").size(), 1u);
  EXPECT_EQ(h.events("hide")[0]["name"], "k");

  // A wrong tap afterwards overwrites the outcome, but the result stays as shown.
  h.tap_object("Ka3");
  EXPECT_EQ(timed().wl, 2);
  h.wait(1);
  EXPECT_EQ(created(), std::vector<std::string>{"le/k1"});
  EXPECT_EQ(h.events("hide").size(), 1u);

  h.wait(shown + 7 - h.engine.time().realtime - h.dt);
  EXPECT_TRUE(h.events("scene").empty());
  EXPECT_LT(countdown().timeLeft, 14);
  h.frame();
  ASSERT_EQ(h.events("scene").size(), 1u);
  EXPECT_EQ(h.events("scene")[0]["name"], "1r");
  // No score, no voice, whatever was tapped.
  EXPECT_EQ(GameManager::existing(), nullptr);
  EXPECT_TRUE(h.events("sound").empty());
  EXPECT_EQ(count_log(h, "W"), 12);
}

TEST_F(TimedExerciseTest, TheTimeOutDoesNotUndoAnEarlierResult) {
  start(5);
  h.wait(15);
  h.tap_object("Ka5");
  h.wait(5.5);
  EXPECT_LT(countdown().timeLeft, 0);
  EXPECT_EQ(timed().wl, 1);
  EXPECT_EQ(created(), std::vector<std::string>{"le/k1"});
  h.wait(2);
  EXPECT_EQ(h.events("scene").size(), 1u);
}

TEST_F(TimedExerciseTest, AWrongTapShowsTheSplatAndTheOtherPicture) {
  start(5);
  h.tap_object("Ka12");
  EXPECT_EQ(timed().wl, 2);
  EXPECT_EQ(count_log(h, "0"), 6);
  h.frame();
  double shown = h.engine.time().realtime;
  EXPECT_EQ(created(), (std::vector<std::string>{"le/paintsplat", "le/k2"}));
  EXPECT_EQ(h.events("create")[0]["at"], nlohmann::json::array({0, 0, -1}));
  EXPECT_EQ(h.events("create")[1]["at"], nlohmann::json::array({7, 0, -1}));
  EXPECT_EQ(h.engine.find("k"), nullptr);  // hidden objects are not found
  h.tap_object("Ka5");
  h.wait(shown + 7 - h.engine.time().realtime);
  EXPECT_EQ(created(), (std::vector<std::string>{"le/paintsplat", "le/k2"}));
  ASSERT_EQ(h.events("scene").size(), 1u);
  EXPECT_NEAR(h.events("scene")[0]["t"].get<double>() - shown, 7, 1e-6);
}

TEST_F(TimedExerciseTest, ATapOnAnObjectThatIsNotACardChangesNoOutcome) {
  start(5);
  h.tap_object("box");
  EXPECT_EQ(timed().wl, 0);
  EXPECT_NEAR(h.engine.find("box")->position().x, 0.6f, 1e-5);  // six timed cards
  h.wait(1);
  EXPECT_NEAR(h.engine.find("box")->position().x, 0, 1e-5);
  EXPECT_EQ(count_log(h, "W"), 6);
  EXPECT_EQ(count_log(h, "0"), 0);
  h.frame();
  EXPECT_TRUE(created().empty());
}

TEST_F(TimedExerciseTest, CountdownShowsRoundedSecondsAndTimesOutBelowZero) {
  h.dt = 0.25;  // exact in binary: the countdown passes 0.5 and 0 exactly
  build(5, cards_test::lesson_layout());
  struct Step {
    float left;
    const char* shown;
    int wl;
  };
  h.frame();
  EXPECT_EQ(countdown().startText->text(), "20");  // 19.75
  h.frame();
  EXPECT_EQ(countdown().startText->text(), "20");  // 19.5: a half rounds up
  h.frame();
  EXPECT_EQ(countdown().startText->text(), "19");  // 19.25
  while (countdown().timeLeft > 1.f) h.frame();
  const Step tail[] = {{0.75f, "1", 0}, {0.5f, "1", 0},   {0.25f, "0", 0},
                       {0, "0", 0},     {-0.25f, "0", 2}, {-0.5f, "0", 2}};
  for (const Step& s : tail) {
    h.frame();
    SCOPED_TRACE(s.left);
    EXPECT_EQ(countdown().timeLeft, s.left);
    EXPECT_EQ(countdown().startText->text(), s.shown);
    EXPECT_EQ(timed().wl, s.wl);
  }
  // Each number is shown once, from 20 down to 0, and nothing after the time is out.
  std::vector<std::string> countdown_texts;
  for (int n = 20; n >= 0; --n) countdown_texts.push_back(std::to_string(n));
  EXPECT_EQ(h.fields("text", "text"), countdown_texts);
  // The result of the time out, once.
  EXPECT_EQ(created(), (std::vector<std::string>{"le/paintsplat", "le/k2"}));
  h.wait(10);
  EXPECT_EQ(created(), (std::vector<std::string>{"le/paintsplat", "le/k2"}));
  EXPECT_EQ(count_if(h.events("scene"), "name", "1r"), 1);
}

TEST_F(TimedExerciseTest, TheTimeShownIsRoundedHalfUpWithoutFloatSlips) {
  start(5);
  h.engine.set_time_scale(0);  // the countdown stands at the value set
  const struct {
    float left;
    const char* shown;
  } cases[] = {
      {std::nextafter(0.5f, 0.f), "0"},  // 0.49999997: still below a half
      {0.5f, "1"},
      {std::nextafter(0.5f, 1.f), "1"},
      {std::nextafter(1.5f, 0.f), "1"},
      {1.5f, "2"},
      {2.5f, "3"},  // a half rounds up, not to the even neighbour
      {std::nextafter(19.5f, 0.f), "19"},
      {19.5f, "20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    countdown().timeLeft = c.left;
    h.frame();
    EXPECT_EQ(countdown().startText->text(), c.shown);
  }
}

TEST_F(TimedExerciseTest, WithTheGameClockStoppedTheCountdownStandsButTheReloadComes) {
  start(5);
  h.engine.set_time_scale(0);
  h.wait(30);
  EXPECT_FLOAT_EQ(countdown().timeLeft, 20 - 2 * static_cast<float>(h.dt));
  EXPECT_EQ(timed().wl, 0);
  h.tap_object("Ka3");
  h.wait(7.5);
  EXPECT_EQ(created(), (std::vector<std::string>{"le/paintsplat", "le/k2"}));
  EXPECT_EQ(h.events("scene").size(), 1u);
}

TEST_F(TimedExerciseTest, MissingPicturesAndObjectsAreReportedAndTheExerciseMovesOn) {
  start(5);
  h.engine.set_missing({"le/k1"});
  h.engine.find("k")->set_name("gone");
  h.tap_object("Ka5");
  h.wait(8);
  auto missing = h.events("missing");
  EXPECT_EQ(count_if(missing, "path", "le/k1"), 1);
  EXPECT_EQ(count_if(missing, "path", "k"), 1);
  EXPECT_TRUE(created().empty());
  EXPECT_EQ(h.events("scene").size(), 1u);
}

}  // namespace
