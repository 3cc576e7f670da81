// The lesson's answer card frame by frame, in small scenes whose lesson controller only holds
// the right answer.
#include <gtest/gtest.h>

#include "card_scene.h"
#include "cards/ka_p.h"
#include "state/game_manager.h"

using namespace kidsums;

using cards_test::count_if;
using cards_test::count_log;
using cards_test::Thing;
using testing_support::Harness;

namespace {

// Drives a small card scene through taps and single frames, then checks the logs, the traced
// events, object positions and the totals B1 and Ba. A test calls start() first, which leaves an
// empty trace, so later counts cover only what the test itself causes. With three cards in the
// scene, each handling every tap, one tap usually shows up as three logs, sounds or points.
// SetF(0) picks the short path, a reload two seconds after a right answer; otherwise a firework
// comes first and the reload falls at nine. Tests that loop over cases build a Harness per case
// instead of using the fixture.
class AnswerCardTest : public ::testing::Test {
 protected:
  // Loads the scene and runs the set-up frame.
  void start(int right, std::vector<Thing> things = cards_test::lesson_layout()) {
    cards_test::register_card_scene(h.engine, right, std::move(things));
    h.engine.load_scene("cards");
    h.frame();
    // Called only for its effect, as the result is dropped: whatever a first call leaves in the
    // trace goes with the clear below.
    GameManager::Instance();
    // The load above is itself a "scene" event, so without this clear scene_loads() would start at
    // 1.
    h.clear_trace();
  }
  GameManager& gm() { return GameManager::Instance(); }
  // The name must exist in the current scene, since the found pointer is dereferenced unchecked.
  eng::Vec3 at(const std::string& name) { return h.engine.find(name)->position(); }
  // Counts loads since the last clear_trace(), not since the start of the test.
  long scene_loads() { return static_cast<long>(h.events("scene").size()); }

  Harness h;
};

void expect_at(eng::Vec3 actual, eng::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5);
  EXPECT_NEAR(actual.y, expected.y, 1e-5);
  EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_F(AnswerCardTest, ATapOnAnObjectThatIsNotACardOnlyMovesItAndBack) {
  start(5);
  h.tap_object("box");
  // Each of the three cards handles the tap: the box moves three times.
  expect_at(at("box"), {0.3f, 1.7f, 0});
  EXPECT_EQ(h.logs(), (std::vector<std::string>{"Target Position: (0.00, 2.00, 0.00)",
                                                "Target Position: (0.10, 1.90, 0.00)",
                                                "Target Position: (0.20, 1.80, 0.00)"}));
  h.clear_trace();
  h.frame();
  // The follow-up line comes one frame after the tap, once from each card.
  EXPECT_EQ(h.logs(), std::vector<std::string>(3, "Target Position: dgsd"));
  h.clear_trace();
  // With the frame already run this makes 59 of the 60 frames in a second, so the undo must land
  // exactly in the next one.
  h.frames(58);  // one second after the tap, less one frame
  expect_at(at("box"), {0.3f, 1.7f, 0});
  h.frame();
  expect_at(at("box"), {0, 2, 0});
  EXPECT_TRUE(h.logs().empty());
  EXPECT_TRUE(h.events("sound").empty());
  EXPECT_EQ(gm().B1, 0);
}

TEST_F(AnswerCardTest, OnlyTheReleaseOverAColliderCountsAsATap) {
  start(5);
  // Begun on a card, released over the background: no tap, only the card's own release line.
  h.press({1, -3});
  h.release({0, 4.5f});
  EXPECT_EQ(h.logs(), std::vector<std::string>{"Pressed left click."});
  expect_at(at("Ka5"), {1, -3, 0});
  EXPECT_EQ(gm().B1, 0);

  // Begun on the background, released over a card: a tap, and no release line.
  h.clear_trace();
  h.press({0, 4.5f});
  h.release({1, -3});
  EXPECT_EQ(count_log(h, "Pressed left click."), 0);
  EXPECT_EQ(count_log(h, "name: kard5"), 3);
  EXPECT_EQ(gm().B1, 3);

  // A tap on the card itself: the card's release line comes after the frame's tap handling.
  h.clear_trace();
  h.tap_object("Ka3");
  ASSERT_FALSE(h.logs().empty());
  EXPECT_EQ(h.logs().back(), "Pressed left click.");
  EXPECT_EQ(count_log(h, "Pressed left click."), 1);
}

// B1 grows with every handling of a card tap, Ba only with right ones, so a right tap gives 3 and
// 3, a wrong one 3 and 0, and a tap on something that is no card leaves both at 0.
TEST(AnswerCard, EveryCardRecordsEveryTap) {
  enum Outcome { NotACard, Right, Wrong };
  struct Case {
    std::vector<std::string> cards;
    int right_answer;
    std::string tapped;
    Outcome outcome;
  };
  const Case cases[] = {
      {{"Ka3", "Ka5", "Ka12"}, 5, "Ka5", Right},     {{"Ka3", "Ka5", "Ka12"}, 5, "Ka3", Wrong},
      {{"Ka1", "Ka5", "Ka12"}, 1, "Ka12", Wrong},  // Ka12 is not Ka1
      {{"Ka-1", "Ka-2", "Ka-3"}, -2, "Ka-2", Right}, {{"Ka-1", "Ka-2", "Ka-3"}, -2, "Ka-3", Wrong},
      {{"Ka3", "XKa5", "Ka12"}, 5, "XKa5", Wrong},   // a card by its name, but not Ka5
      {{"ka5", "Ka7", "Ka12"}, 5, "ka5", NotACard},  // the test is case-sensitive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped);
    // B1 and Ba are compared as totals from zero, so each case needs its own harness and scene.
    Harness h;
    std::vector<Thing> things;
    float x = -5;
    // x is advanced before use, which puts the cards at -2, 1 and 4, the places of the usual
    // layout. All of them carry a ka_p, even "ka5", so only the name decides whether a tap counts.
    for (const std::string& name : c.cards) things.push_back({name, {x += 3, -3, 0}});
    cards_test::register_card_scene(h.engine, c.right_answer, things);
    h.engine.load_scene("cards");
    h.frame();
    GameManager& gm = GameManager::Instance();
    gm.SetF(0);
    h.clear_trace();
    h.tap_object(c.tapped);
    long handled = c.outcome == NotACard ? 0 : 3;
    EXPECT_EQ(gm.B1, handled);
    EXPECT_EQ(gm.Ba, c.outcome == Right ? 3 : 0);
    EXPECT_EQ(count_log(h, "name: kard" + std::to_string(c.right_answer)),
              c.outcome == Right ? 3 : 0);
    EXPECT_EQ(count_log(h, "0"), c.outcome == Wrong ? 3 : 0);
    auto sounds = h.events("sound");
    EXPECT_EQ(static_cast<long>(sounds.size()), handled);
    EXPECT_EQ(count_if(sounds, "clip", c.outcome == Right ? "yes_" : "try_"), handled);
    for (const auto& s : sounds) EXPECT_EQ(s["at"], nlohmann::json::array({0, 0, 0}));
  }
}

TEST_F(AnswerCardTest, AWrongAnswerStaysAndOnlyTheRightOneMovesOn) {
  start(5);
  gm().SetF(0);
  h.tap_object("Ka3");
  h.wait(3);
  h.tap_object("Ka12");
  // Longer than the nine seconds of the slower reload path, so a reload wrongly started by either
  // tap would show up here.
  h.wait(10);
  EXPECT_EQ(scene_loads(), 0);
  EXPECT_EQ(gm().B1, 6);
  EXPECT_EQ(gm().Ba, 0);
  EXPECT_EQ(count_log(h, "0"), 6);
  h.tap_object("Ka5");
  EXPECT_EQ(gm().B1, 9);
  EXPECT_EQ(gm().Ba, 3);
  h.wait(2);
  EXPECT_EQ(scene_loads(), 1);
  EXPECT_EQ(h.engine.scene_name(), "1r");
}

TEST_F(AnswerCardTest, RightAnswerWithoutFireworkReloadsAfterTwoSeconds) {
  start(5);
  gm().SetF(0);
  h.tap_object("Ka5");
  double tapped = h.engine.time().realtime;
  // Stops one frame short, so that the single frame below pins the reload to its exact frame.
  h.wait(2 - h.dt);
  EXPECT_EQ(scene_loads(), 0);
  h.frame();
  auto loads = h.events("scene");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["name"], "1r");
  EXPECT_NEAR(loads[0]["t"].get<double>() - tapped, 2, 1e-6);
  h.wait(10);
  EXPECT_EQ(scene_loads(), 1);  // the other two cards' reloads ended with their scene
  EXPECT_TRUE(h.events("create").empty());
}

TEST_F(AnswerCardTest, RightAnswerWithFireworkShowsItAtTwoSecondsAndReloadsAtNine) {
  start(5);
  ASSERT_EQ(gm().GetF(), 1);
  h.tap_object("Ka5");
  double tapped = h.engine.time().realtime;
  // Each card's follow-up draws one x for its "shar", so the three values are used up in order:
  // 1.5, -3, 3. They must be queued before the follow-ups run at two seconds.
  for (float r : {1.5f, -3.f, 3.f}) h.engine.random().queue(r);
  h.wait(2 - h.dt);
  EXPECT_TRUE(h.events("create").empty());
  h.frame();

  // Each of the three cards' follow-ups makes its own "shar" and firework.
  auto creates = h.events("create");
  // The events alternate, "shar" at even indices and "pp" at odd ones, which the 2 * i indexing
  // relies on.
  ASSERT_EQ(creates.size(), 6u);
  const float xs[] = {1.5f, -3.f, 3.f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(creates[2 * i]["template"], "shar");
    EXPECT_EQ(creates[2 * i]["at"], nlohmann::json::array({xs[i], -7, 0}));
    EXPECT_EQ(creates[2 * i + 1]["template"], "pp");
    EXPECT_EQ(creates[2 * i + 1]["at"], nlohmann::json::array({0, 5, -1}));
  }
  for (const auto& d : h.events("draw")) {
    EXPECT_EQ(d["lo"], -3);
    EXPECT_EQ(d["hi"], 3);
  }
  EXPECT_EQ(count_if(h.events("rename"), "to", "shar"), 3);
  EXPECT_EQ(count_if(h.events("rename"), "to", "ps"), 3);
  eng::GameObject* ps = h.engine.find("ps");
  ASSERT_NE(ps, nullptr);
  ASSERT_NE(ps->particles(), nullptr);
  EXPECT_EQ(ps->particles()->picture, "pp/spark");

  // The first "shar" rises: every card lifts it once per frame, towards height 7.
  std::vector<eng::GameObject*> shars;
  for (eng::GameObject* o : h.engine.objects())
    if (o->name() == "shar") shars.push_back(o);
  ASSERT_EQ(shars.size(), 3u);
  float y = shars[0]->position().y;
  h.frame();
  float t = static_cast<float>(h.dt) * 0.2f;
  // The lifts compound, each closing a fraction t of the distance still left. With dt 1/60, t is
  // 1/300, so a start at -7 gives about -6.953, -6.907 and -6.860.
  for (int card = 0; card < 3; ++card) y = y + (7 - y) * t;
  EXPECT_NEAR(shars[0]->position().y, y, 1e-5);
  EXPECT_FLOAT_EQ(shars[0]->position().x, 1.5f);
  // All three cards lift the same first "shar"; the others stay where they were created.
  EXPECT_FLOAT_EQ(shars[1]->position().y, -7);

  // Two seconds and one frame have passed since the tap, so this wait ends at nine seconds less
  // one frame.
  h.wait(7 - 2 * h.dt);
  EXPECT_EQ(scene_loads(), 0);
  // Some 1260 lifts shrink the initial distance of 14 to about 0.2, leaving the height near 6.8.
  // The pointers must be read before the next frame, whose reload ends their scene.
  EXPECT_GT(shars[0]->position().y, 6.5f);
  EXPECT_LT(shars[0]->position().y, 7);
  h.frame();
  auto loads = h.events("scene");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0]["t"].get<double>() - tapped, 9, 1e-6);
  h.wait(3);
  EXPECT_EQ(scene_loads(), 1);
}

TEST(AnswerCard, VoicesFollowTheDisplayLanguageAtEachAnswer) {
  struct Case {
    const char* tag;
    const char* right;
    const char* wrong;
  };
  const Case cases[] = {
      {"ru", "yes", "try"},       {"de-DE", "yes_ge", "try_ge"}, {"zh-CN", "yes_cn", "try_cn"},
      {"ar", "yes_ar", "try_ar"}, {"it", "yes_it", "try_it"},    {"fr-CA", "yes_fr", "try_fr"},
      {"ko", "yes_ko", "try_ko"}, {"ja", "yes_ja", "try_ja"},    {"pt-BR", "yes_po", "try_po"},
      {"en-GB", "yes_", "try_"},  {"es", "yes_", "try_"},        {"zh-TW", "yes_", "try_"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Harness h;
    cards_test::register_card_scene(h.engine, 5, cards_test::lesson_layout());
    h.engine.load_scene("cards");
    // Set-up has to run before the language changes: the scene's only lesson controller is the one
    // that cards of an English device read.
    h.frame();
    GameManager::Instance().SetF(0);
    // Set up in English; the language of the moment of the answer speaks.
    h.backend.set_language(c.tag);
    h.tap_object("Ka3");
    h.tap_object("Ka5");
    auto sounds = h.events("sound");
    ASSERT_EQ(sounds.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds[i]["clip"], c.wrong);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(sounds[i]["clip"], c.right);
  }
}

TEST_F(AnswerCardTest, AMissingVoiceStillRecordsTheAnswerAndMovesOn) {
  start(5);
  gm().SetF(0);
  h.engine.set_missing({"yes_", "try_"});
  h.tap_object("Ka12");
  h.tap_object("Ka5");
  EXPECT_TRUE(h.events("sound").empty());
  auto missing = h.events("missing");
  EXPECT_EQ(count_if(missing, "path", "try_"), 3);
  EXPECT_EQ(count_if(missing, "path", "yes_"), 3);
  for (const auto& m : missing) EXPECT_EQ(m["kind"], "sound");
  EXPECT_EQ(gm().B1, 6);
  EXPECT_EQ(gm().Ba, 3);
  EXPECT_EQ(count_log(h, "0"), 3);
  EXPECT_EQ(h.engine.find("Ka5")->get<ka_p>()->audio, "");
  h.wait(2);
  EXPECT_EQ(scene_loads(), 1);
}

TEST_F(AnswerCardTest, MissingFireworkTemplatesStillReload) {
  start(5);
  h.engine.set_missing({"shar", "pp"});
  h.tap_object("Ka5");
  // F is left on, so the reload is due at nine seconds. A missing "shar" must stop neither the
  // request for "pp" nor the reload.
  h.wait(9);
  auto missing = h.events("missing");
  EXPECT_EQ(count_if(missing, "path", "shar"), 3);
  EXPECT_EQ(count_if(missing, "path", "pp"), 3);
  EXPECT_TRUE(h.events("create").empty());
  EXPECT_EQ(scene_loads(), 1);
}

TEST_F(AnswerCardTest, TwoQuickTapsEachMoveBackOneSecondAfterTheirOwn) {
  start(5);
  h.tap_object("box");
  h.wait(0.5);
  h.tap_object("ball");
  // The second tap itself takes two frames, hence the subtraction. In frames, the box is tapped at
  // 0 and the ball at 32, so their undos fall at 60 and 92.
  h.wait(0.5 - 2 * h.dt);  // one second after the first tap
  expect_at(at("box"), {0, 2, 0});
  expect_at(at("ball"), {-4.7f, 1.7f, 0});
  h.wait(0.5 + 2 * h.dt);
  expect_at(at("ball"), {-5, 2, 0});
  expect_at(at("box"), {0, 2, 0});
}

// The two wrong answers may be equal: a tap on the second of two cards named alike moves that
// card, and the undo moves back that card, not the first of the name.
TEST_F(AnswerCardTest, TheUndoMovesBackTheVeryCardThatWasTapped) {
  std::vector<Thing> things = cards_test::lesson_layout();
  // Far enough left that the 2.4-wide colliders stay apart: this one spans -6.2 to -3.8, the first
  // -3.2 to -0.8.
  things.push_back({"Ka3", {-5, -3, 0}});
  start(5, things);
  eng::GameObject* first = h.engine.find("Ka3");
  eng::GameObject* twin = h.engine.find_all("Ka3").back();
  ASSERT_NE(first, twin);
  for (int tap = 0; tap < 3; ++tap) {
    // Tapped by position, since a name cannot tell the two cards apart. The wait passes the undo
    // at one second, and repeating it lets a misdirected undo add up to 0.9 on each axis.
    h.tap({-5, -3});
    h.wait(1.1);
  }
  expect_at(first->position(), {-2, -3, 0});
  expect_at(twin->position(), {-5, -3, 0});
  EXPECT_TRUE(h.events("missing").empty());

  // A tapped object that is gone before its undo: nothing else moves, nothing is missing.
  h.clear_trace();
  eng::GameObject* box = h.engine.find("box");
  h.tap_object("box");
  h.engine.destroy(*box);
  h.wait(1.1);
  expect_at(first->position(), {-2, -3, 0});
  expect_at(twin->position(), {-5, -3, 0});
  EXPECT_TRUE(h.events("missing").empty());
}

TEST_F(AnswerCardTest, TapsGoOnWhileAReloadIsPendingAndTheFirstReloadWins) {
  start(5);
  gm().SetF(0);
  h.tap_object("Ka5");
  double tapped = h.engine.time().realtime;
  h.wait(1);
  h.tap_object("Ka5");
  EXPECT_EQ(gm().Ba, 6);
  EXPECT_EQ(count_if(h.events("sound"), "clip", "yes_"), 6);
  // Runs past the due times of both taps, at two and about three seconds, so a second load would
  // be seen.
  h.wait(4);
  auto loads = h.events("scene");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0]["t"].get<double>() - tapped, 2, 1e-6);
}

TEST(AnswerCard, ACameraWithoutALessonIsReportedAtSetUp) {
  struct Case {
    const char* camera;
    const char* missing;
  };
  for (Case c :
       {Case{"Main Camera", "Main Camera: lesson controller"}, Case{"Camera", "Main Camera"}}) {
    SCOPED_TRACE(c.camera);
    Harness h;
    // The scene holds a single card, so set-up gives one report. When no object is named "Main
    // Camera", that alone is reported, without a further line about the controller.
    h.engine.register_scene("bare", [c](eng::Engine& e) {
      e.create_object(c.camera, {0, 0, -10}).add_camera();
      cards_test::add_object(e, {"Ka4", {0, 0, 0}});
    });
    h.engine.load_scene("bare");
    h.frame();
    auto missing = h.events("missing");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]["kind"], "object");
    EXPECT_EQ(missing[0]["path"], c.missing);
  }
}

}  // namespace
