/*
 * Drives the engine through a test harness and checks the order and timing of what it calls. A
 * test typically registers a scene builder, loads that scene, steps frames or pointer input, and
 * then compares what happened with an exact expected sequence. Small behaviours attached to the
 * scene's objects append to one shared list of strings, so the order of entries across objects is
 * the order in which the engine reached them. Where a call leaves no entry there, the tests read
 * the harness's traced events, the engine's clock or its object lookup instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

using testing_support::Harness;

namespace {

// Shared by the behaviours, which the engine owns, and the test bodies. It outlives a single test,
// so the fixture has to empty it before each one.
std::vector<std::string> calls;

// Records each entry point it gets as "<tag>.<entry>".
class Recorder : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Recorder)
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void awake() override { calls.push_back(tag_ + ".Awake"); }
  void start() override { calls.push_back(tag_ + ".Start"); }
  void update() override { calls.push_back(tag_ + ".Update"); }
  void on_gui() override { calls.push_back(tag_ + ".OnGUI"); }
  void on_mouse_up() override { calls.push_back(tag_ + ".OnMouseUp"); }
  void on_destroy() override { calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// On creation enables the behaviour after it and disables the one after that.
class Selector : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Selector)
  void awake() override {
    // The indexes follow the order in which behaviours were added: 0 is this one, 1 and 2 the next
    // two. The object must therefore hold at least three, with this one first, and all must be
    // attached before creation runs.
    auto& list = game_object().behaviours();
    list[1]->set_enabled(true);
    list[2]->set_enabled(false);
  }
};

// gtest builds a new fixture for each test, so engine, scenes and clock start afresh; the global
// call list does not, hence the clearing in SetUp.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Harness h;
};

TEST_F(EngineTest, FrameRunsEntryPointsInOrder) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& a = e.create_object("A");
    a.add<Recorder>("a1");
    a.add<Recorder>("a2");
    auto& b = e.create_object("B");
    b.add<Recorder>("b");
    // Only B can be hit by the pointer, so b alone is expected to get OnMouseUp.
    b.add_collider({1, 1});
  });
  h.engine.load_scene("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1.Awake", "a2.Awake", "b.Awake"}));
  calls.clear();

  // The press already runs a frame, in which the Start calls happen. Clearing afterwards leaves
  // just the release's frame to compare, which is why no Start appears in the expected list.
  h.press({0, 0});
  calls.clear();
  // A routine due in this frame runs after the pointer-release calls, before the GUI pass.
  h.engine.find("A")->behaviours()[0]->start_routine(0, eng::Clock::Game,
                                                     [] { calls.push_back("routine"); });
  h.release({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1.Update", "a2.Update", "b.Update", "b.OnMouseUp",
                                             "routine", "a1.OnGUI", "a2.OnGUI", "b.OnGUI"}));
}

TEST_F(EngineTest, SetUpRunsOnceBeforeFirstUpdate) {
  h.engine.register_scene("s", [](eng::Engine& e) { e.create_object("A").add<Recorder>("a"); });
  h.engine.load_scene("s");
  h.frames(2);
  // Start shares a frame with the first Update and does not come back in the second frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.OnGUI",
                                             "a.Update", "a.OnGUI"}));
}

TEST_F(EngineTest, DisabledBehaviourRunsNothingUntilEnabledAndCleansUpOnlyAfterCreation) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.create_object("O");
    o.add_disabled<Recorder>("never");
    o.add_disabled<Recorder>("later");
  });
  h.engine.load_scene("s");
  h.frame();
  EXPECT_TRUE(calls.empty());
  auto* later = h.engine.find("O")->behaviours()[1].get();
  later->set_enabled(true);  // creation runs when it is first enabled
  // Enabling runs Awake at once, outside any frame, while Start waits for the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"later.Awake"}));
  h.frame();
  later->set_enabled(false);
  h.frame();
  h.engine.load_scene("s");  // the old scene goes: only "later" ran its creation
  // The frame run while disabled adds nothing, yet OnDestroy still arrives: it depends on creation
  // having run, not on being enabled at the end. "never" was not created, so it has no entry at
  // all.
  EXPECT_EQ(calls, (std::vector<std::string>{"later.Awake", "later.Start", "later.Update",
                                             "later.OnGUI", "later.OnDestroy"}));
}

TEST_F(EngineTest, SelectorPlacedFirstDecidesWhichBehavioursEverRun) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.create_object("O");
    o.add<Selector>();
    o.add_disabled<Recorder>("chosen");
    o.add<Recorder>("dropped");
  });
  h.engine.load_scene("s");
  h.frame();
  // "dropped" was added enabled but leaves no Awake, because creation goes in the order of adding
  // and the selector disabled it before its turn came.
  EXPECT_EQ(calls, (std::vector<std::string>{"chosen.Awake", "chosen.Start", "chosen.Update",
                                             "chosen.OnGUI"}));
  // Both switches made during creation are traced, in the order they were made.
  auto enables = h.events("enable");
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0]["behaviour"], "Recorder");
  EXPECT_EQ(enables[0]["enabled"], true);
  EXPECT_EQ(enables[1]["enabled"], false);
}

// Asks for two scene loads in one frame.
class TwoLoads : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(TwoLoads)
  void update() override {
    // Both requests come before the note, so "asked" in the list shows that update ran on after
    // them and the scene was not replaced under it.
    engine().load_scene("first");
    engine().load_scene("second");
    calls.push_back("asked");
  }
};

TEST_F(EngineTest, FirstSceneRequestOfAFrameWinsAtTheEndOfTheFrame) {
  h.engine.register_scene("start", [](eng::Engine& e) {
    auto& o = e.create_object("O");
    o.add<TwoLoads>();
    o.add<Recorder>("old");
  });
  h.engine.register_scene("first", [](eng::Engine& e) { e.create_object("F"); });
  h.engine.register_scene("second", [](eng::Engine& e) { e.create_object("S"); });
  h.engine.load_scene("start");
  // Loading outside a frame takes effect at once and has already logged old.Awake; drop it so that
  // the list covers one frame.
  calls.clear();
  h.frame();
  // The old scene finished its frame (its GUI pass ran) before it was replaced.
  EXPECT_EQ(calls, (std::vector<std::string>{"old.Start", "asked", "old.Update", "old.OnGUI",
                                             "old.OnDestroy"}));
  EXPECT_EQ(h.engine.scene_name(), "first");
  EXPECT_NE(h.engine.find("F"), nullptr);
  EXPECT_EQ(h.engine.find("S"), nullptr);
  EXPECT_EQ(h.events("scene").back()["name"], "first");
}

TEST_F(EngineTest, RoutinesEndWithTheirBehaviour) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("A").add<Recorder>("a");
    e.create_object("B").add<Recorder>("b");
  });
  h.engine.register_scene("other", [](eng::Engine&) {});
  h.engine.load_scene("s");
  h.frame();
  auto* a = h.engine.find("A");
  auto* b = h.engine.find("B");
  a->behaviours()[0]->start_routine(0.5, eng::Clock::Real, [] { calls.push_back("a fired"); });
  b->behaviours()[0]->start_routine(0.5, eng::Clock::Real, [] { calls.push_back("b fired"); });
  h.engine.destroy(*a);  // outside a frame: at once
  // Shorter than the 0.5 s delay, so b's routine is still pending when its scene is replaced. The
  // later wait of 1 s goes well past the due time of both routines.
  h.wait(0.2);
  h.engine.load_scene("other");  // ends b's routine too
  h.wait(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a fired"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b fired"), 0);
}

TEST_F(EngineTest, RealTimeRoutinesRunWhileGameTimeStandsStill) {
  h.engine.register_scene("s", [](eng::Engine& e) { e.create_object("A").add<Recorder>("a"); });
  h.engine.load_scene("s");
  h.engine.set_time_scale(0);
  auto& b = *h.engine.find("A")->behaviours()[0];
  // -1 means not fired yet; both callbacks store real time, so the two clocks can be compared on
  // one scale.
  double fired_real = -1, fired_game = -1;
  b.start_routine(1, eng::Clock::Real, [&] { fired_real = h.engine.time().realtime; });
  b.start_routine(1, eng::Clock::Game, [&] { fired_game = h.engine.time().realtime; });
  h.wait(3);
  // A routine fires on a frame, not between frames, so it may be up to one 60th of a second late;
  // 1e-9 absorbs rounding.
  EXPECT_NEAR(fired_real, 1.0, 1.0 / 60 + 1e-9);
  EXPECT_LT(fired_game, 0);
  EXPECT_DOUBLE_EQ(h.engine.time().time, 0);
  h.engine.set_time_scale(0.5);  // now game time runs at half speed: 2 s of real time
  double resumed = h.engine.time().realtime;
  h.wait(3);
  // None of the game-clock delay passed while the scale was 0, so the whole second remains. At
  // half speed it takes 1 / 0.5 = 2 s of real time, counted from the resume.
  EXPECT_NEAR(fired_game - resumed, 2.0, 1.0 / 60 + 1e-9);
}

TEST_F(EngineTest, FindReturnsFirstActiveObjectIncludingKeptOnes) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("twin", {1, 0, 0});
    e.create_object("twin", {2, 0, 0});
  });
  h.engine.register_scene("other", [](eng::Engine&) {});
  h.engine.load_scene("s");
  EXPECT_EQ(h.engine.find("twin")->position().x, 1);
  // Hiding the first twin uncovers the second, at x = 2; hiding that one too leaves nothing to
  // find, although both objects still exist.
  h.engine.find("twin")->set_active(false);
  EXPECT_EQ(h.engine.find("twin")->position().x, 2);
  h.engine.find("twin")->set_active(false);
  EXPECT_EQ(h.engine.find("twin"), nullptr);
  EXPECT_EQ(h.events("hide").size(), 2u);

  h.engine.create_object("keeper").dont_destroy_on_load();
  h.engine.load_scene("other");
  EXPECT_NE(h.engine.find("keeper"), nullptr);
  // The hidden twins went with their scene, so the kept object is the only one left.
  EXPECT_EQ(h.engine.objects().size(), 1u);
}

TEST_F(EngineTest, TemplateObjectIsCreatedInsideTheCreateCall) {
  h.engine.register_template("kards/kard7", [](eng::GameObject& o) {
    o.add<Recorder>("card");
    o.add_collider({2, 2});
  });
  h.engine.register_scene("s", [](eng::Engine&) {});
  h.engine.load_scene("s");
  eng::GameObject* card = h.engine.instantiate("kards/kard7", {1, -3, 0});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"card.Awake"}));
  card->set_name("Ka7");
  auto created = h.events("create");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]["template"], "kards/kard7");
  EXPECT_EQ(created[0]["at"], nlohmann::json::parse("[1, -3, 0]"));
  EXPECT_EQ(h.events("rename")[0]["to"], "Ka7");

  EXPECT_EQ(h.engine.instantiate("kards/kard99", {}), nullptr);
  // Marking a path missing overrides its registration, so the template that worked above now gives
  // null as well. Together with the unregistered path that makes two "missing" events, the second
  // being this one.
  h.engine.add_missing("kards/kard7");
  EXPECT_EQ(h.engine.instantiate("kards/kard7", {}), nullptr);
  auto missing = h.events("missing");
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[1]["kind"], "template");
  EXPECT_EQ(missing[1]["path"], "kards/kard7");
  EXPECT_EQ(h.logs().back(), "missing template: kards/kard7");
}

TEST_F(EngineTest, CameraConvertsBetweenScreenAndWorld) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
  });
  h.engine.load_scene("s");
  h.backend.set_screen(800, 480);
  eng::Vec3 centre = h.engine.screen_to_world_point({400, 240, 10});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  EXPECT_FLOAT_EQ(centre.z, 0);  // a depth of 10 lands on z = 0
  eng::Vec3 corner = h.engine.screen_to_world_point({0, 0, 0});
  // The view is 10 units high, so 480 pixels give 48 a unit. Screen (0, 0) is the bottom left
  // corner: 400 / 48 units left of the middle and 240 / 48 = 5 below it.
  EXPECT_FLOAT_EQ(corner.x, -400.f / 48);
  EXPECT_FLOAT_EQ(corner.y, -5);
  eng::Vec3 back = h.engine.world_to_screen_point({-2, -3, 0});
  // Two units left is 2 * 48 = 96 pixels and three down is 144, giving (304, 96); screen y grows
  // upwards here.
  EXPECT_FLOAT_EQ(back.x, 400 - 96);
  EXPECT_FLOAT_EQ(back.y, 240 - 144);
}

TEST_F(EngineTest, PointerReleaseGoesToTheObjectThePressBeganOn) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    auto& card = e.create_object("Card", {0, 0, 0});
    card.add<Recorder>("card");
    card.add_collider({2, 2});
  });
  h.engine.load_scene("s");
  h.frame();
  calls.clear();
  auto has = [](const char* c) { return std::count(calls.begin(), calls.end(), c); };
  h.press({0.5f, 0.5f});
  h.release({5, 4});  // ends over the background: still the card's release
  EXPECT_EQ(has("card.OnMouseUp"), 1);
  h.press({5, 4});
  h.release({0, 0});  // began on the background
  // The count is still 1: ending over the card is not enough when the press began elsewhere.
  EXPECT_EQ(has("card.OnMouseUp"), 1);
  // A 2 by 2 collider reaches 1 unit from its centre, so 0.9 is inside and 1.1 outside.
  EXPECT_EQ(h.engine.overlap_point({0.9f, -0.9f}), h.engine.find("Card"));
  EXPECT_EQ(h.engine.overlap_point({1.1f, 0}), nullptr);
}

// Destroys its own object in its first frame.
class SelfDestroy : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(SelfDestroy)
  void update() override {
    engine().destroy(game_object());
    found_after = engine().find("doomed") != nullptr;
  }
  // Static because the behaviour is gone by the time the test reads the result.
  static inline bool found_after = false;
};

TEST_F(EngineTest, DestroyedObjectGoesAtTheEndOfTheFrame) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.create_object("doomed");
    o.add<SelfDestroy>();
    o.add<Recorder>("doomed");
  });
  h.engine.load_scene("s");
  h.frame();
  EXPECT_TRUE(SelfDestroy::found_after);  // still there in the frame it was destroyed
  EXPECT_EQ(h.engine.find("doomed"), nullptr);
  EXPECT_EQ(calls.back(), "doomed.OnDestroy");
  // The destroy call comes from the object's first behaviour, and the second gets no Update even
  // in that same frame. The object can still be found then, but its remaining behaviours are no
  // longer updated.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "doomed.Update"), 0);
  EXPECT_EQ(h.events("destroy").size(), 1u);
}

TEST_F(EngineTest, MissingSoundIsReportedAndNotPlayed) {
  EXPECT_TRUE(h.engine.play_clip_at_point("yes", {0, 0, 0}));
  h.engine.add_missing("yes_ge");
  EXPECT_FALSE(h.engine.play_clip_at_point("yes_ge", {0, 0, 0}));
  // Two clips were asked for but one sound event exists: the missing clip is reported under
  // "missing" instead.
  ASSERT_EQ(h.events("sound").size(), 1u);
  EXPECT_EQ(h.events("sound")[0]["clip"], "yes");
  EXPECT_EQ(h.events("missing")[0]["kind"], "sound");
}

TEST_F(EngineTest, GuiLabelsCarryTheGroupOffset) {
  struct Labels : eng::Behaviour {
    KIDSUMS_BEHAVIOUR(Labels)
    void on_gui() override {
      auto& skin = engine().skin("test");
      skin.get_style("label").font_size = 70;
      engine().gui().set_skin(&skin);
      engine().gui().begin_group({100, 50, 500, 100});
      engine().gui().label({10, 5, 300, 40}, "in group");
      engine().gui().end_group();
      engine().gui().label({1, 2, 3, 4}, "outside");
    }
  };
  h.engine.register_scene("s", [](eng::Engine& e) { e.create_object("G").add<Labels>(); });
  h.engine.load_scene("s");
  h.frame();
  const auto& labels = h.engine.gui().labels();
  ASSERT_EQ(labels.size(), 2u);
  // The group's origin is added to the label's own: 100 + 10 = 110 and 50 + 5 = 55. After
  // end_group the second label keeps its own x of 1.
  EXPECT_FLOAT_EQ(labels[0].rect.x, 110);
  EXPECT_FLOAT_EQ(labels[0].rect.y, 55);
  EXPECT_EQ(labels[0].font_size, 70);
  EXPECT_FLOAT_EQ(labels[1].rect.x, 1);
}

}  // namespace
