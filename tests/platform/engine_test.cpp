#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

using testing_support::Harness;

namespace {

std::vector<std::string> calls;

// Records each entry point it gets as "<tag>.<entry>".
class Recorder : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Recorder)
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { calls.push_back(tag_ + ".Awake"); }
  void Start() override { calls.push_back(tag_ + ".Start"); }
  void Update() override { calls.push_back(tag_ + ".Update"); }
  void OnGUI() override { calls.push_back(tag_ + ".OnGUI"); }
  void OnMouseUp() override { calls.push_back(tag_ + ".OnMouseUp"); }
  void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// On creation enables the behaviour after it and disables the one after that.
class Selector : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Selector)
  void Awake() override {
    auto& list = gameObject().behaviours();
    list[1]->set_enabled(true);
    list[2]->set_enabled(false);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Harness h;
};

TEST_F(EngineTest, FrameRunsEntryPointsInOrder) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& a = e.CreateObject("A");
    a.add<Recorder>("a1");
    a.add<Recorder>("a2");
    auto& b = e.CreateObject("B");
    b.add<Recorder>("b");
    b.add_collider({1, 1});
  });
  h.engine.LoadScene("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1.Awake", "a2.Awake", "b.Awake"}));
  calls.clear();

  h.press({0, 0});
  calls.clear();
  // A routine due in this frame runs after the pointer-release calls, before the GUI pass.
  h.engine.Find("A")->behaviours()[0]->StartRoutine(0, eng::Clock::Game,
                                                    [] { calls.push_back("routine"); });
  h.release({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1.Update", "a2.Update", "b.Update", "b.OnMouseUp",
                                             "routine", "a1.OnGUI", "a2.OnGUI", "b.OnGUI"}));
}

TEST_F(EngineTest, SetUpRunsOnceBeforeFirstUpdate) {
  h.engine.register_scene("s", [](eng::Engine& e) { e.CreateObject("A").add<Recorder>("a"); });
  h.engine.LoadScene("s");
  h.frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.OnGUI",
                                             "a.Update", "a.OnGUI"}));
}

TEST_F(EngineTest, DisabledBehaviourRunsNothingUntilEnabledAndCleansUpOnlyAfterCreation) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.CreateObject("O");
    o.add_disabled<Recorder>("never");
    o.add_disabled<Recorder>("later");
  });
  h.engine.LoadScene("s");
  h.frame();
  EXPECT_TRUE(calls.empty());
  auto* later = h.engine.Find("O")->behaviours()[1].get();
  later->set_enabled(true);  // creation runs when it is first enabled
  EXPECT_EQ(calls, (std::vector<std::string>{"later.Awake"}));
  h.frame();
  later->set_enabled(false);
  h.frame();
  h.engine.LoadScene("s");  // the old scene goes: only "later" ran its creation
  EXPECT_EQ(calls, (std::vector<std::string>{"later.Awake", "later.Start", "later.Update",
                                             "later.OnGUI", "later.OnDestroy"}));
}

TEST_F(EngineTest, SelectorPlacedFirstDecidesWhichBehavioursEverRun) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.CreateObject("O");
    o.add<Selector>();
    o.add_disabled<Recorder>("chosen");
    o.add<Recorder>("dropped");
  });
  h.engine.LoadScene("s");
  h.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"chosen.Awake", "chosen.Start", "chosen.Update",
                                             "chosen.OnGUI"}));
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
  void Update() override {
    engine().LoadScene("first");
    engine().LoadScene("second");
    calls.push_back("asked");
  }
};

TEST_F(EngineTest, FirstSceneRequestOfAFrameWinsAtTheEndOfTheFrame) {
  h.engine.register_scene("start", [](eng::Engine& e) {
    auto& o = e.CreateObject("O");
    o.add<TwoLoads>();
    o.add<Recorder>("old");
  });
  h.engine.register_scene("first", [](eng::Engine& e) { e.CreateObject("F"); });
  h.engine.register_scene("second", [](eng::Engine& e) { e.CreateObject("S"); });
  h.engine.LoadScene("start");
  calls.clear();
  h.frame();
  // The old scene finished its frame (its GUI pass ran) before it was replaced.
  EXPECT_EQ(calls, (std::vector<std::string>{"old.Start", "asked", "old.Update", "old.OnGUI",
                                             "old.OnDestroy"}));
  EXPECT_EQ(h.engine.scene_name(), "first");
  EXPECT_NE(h.engine.Find("F"), nullptr);
  EXPECT_EQ(h.engine.Find("S"), nullptr);
  EXPECT_EQ(h.events("scene").back()["name"], "first");
}

TEST_F(EngineTest, RoutinesEndWithTheirBehaviour) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.CreateObject("A").add<Recorder>("a");
    e.CreateObject("B").add<Recorder>("b");
  });
  h.engine.register_scene("other", [](eng::Engine&) {});
  h.engine.LoadScene("s");
  h.frame();
  auto* a = h.engine.Find("A");
  auto* b = h.engine.Find("B");
  a->behaviours()[0]->StartRoutine(0.5, eng::Clock::Real, [] { calls.push_back("a fired"); });
  b->behaviours()[0]->StartRoutine(0.5, eng::Clock::Real, [] { calls.push_back("b fired"); });
  h.engine.Destroy(*a);  // outside a frame: at once
  h.wait(0.2);
  h.engine.LoadScene("other");  // ends b's routine too
  h.wait(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a fired"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b fired"), 0);
}

TEST_F(EngineTest, RealTimeRoutinesRunWhileGameTimeStandsStill) {
  h.engine.register_scene("s", [](eng::Engine& e) { e.CreateObject("A").add<Recorder>("a"); });
  h.engine.LoadScene("s");
  h.engine.set_time_scale(0);
  auto& b = *h.engine.Find("A")->behaviours()[0];
  double fired_real = -1, fired_game = -1;
  b.StartRoutine(1, eng::Clock::Real, [&] { fired_real = h.engine.time().realtime; });
  b.StartRoutine(1, eng::Clock::Game, [&] { fired_game = h.engine.time().realtime; });
  h.wait(3);
  EXPECT_NEAR(fired_real, 1.0, 1.0 / 60 + 1e-9);
  EXPECT_LT(fired_game, 0);
  EXPECT_DOUBLE_EQ(h.engine.time().time, 0);
  h.engine.set_time_scale(0.5);  // now game time runs at half speed: 2 s of real time
  double resumed = h.engine.time().realtime;
  h.wait(3);
  EXPECT_NEAR(fired_game - resumed, 2.0, 1.0 / 60 + 1e-9);
}

TEST_F(EngineTest, FindReturnsFirstActiveObjectIncludingKeptOnes) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.CreateObject("twin", {1, 0, 0});
    e.CreateObject("twin", {2, 0, 0});
  });
  h.engine.register_scene("other", [](eng::Engine&) {});
  h.engine.LoadScene("s");
  EXPECT_EQ(h.engine.Find("twin")->position().x, 1);
  h.engine.Find("twin")->SetActive(false);
  EXPECT_EQ(h.engine.Find("twin")->position().x, 2);
  h.engine.Find("twin")->SetActive(false);
  EXPECT_EQ(h.engine.Find("twin"), nullptr);
  EXPECT_EQ(h.events("hide").size(), 2u);

  h.engine.CreateObject("keeper").DontDestroyOnLoad();
  h.engine.LoadScene("other");
  EXPECT_NE(h.engine.Find("keeper"), nullptr);
  EXPECT_EQ(h.engine.objects().size(), 1u);
}

TEST_F(EngineTest, TemplateObjectIsCreatedInsideTheCreateCall) {
  h.engine.register_template("kards/kard7", [](eng::GameObject& o) {
    o.add<Recorder>("card");
    o.add_collider({2, 2});
  });
  h.engine.register_scene("s", [](eng::Engine&) {});
  h.engine.LoadScene("s");
  eng::GameObject* card = h.engine.Instantiate("kards/kard7", {1, -3, 0});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"card.Awake"}));
  card->set_name("Ka7");
  auto created = h.events("create");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]["template"], "kards/kard7");
  EXPECT_EQ(created[0]["at"], nlohmann::json::parse("[1, -3, 0]"));
  EXPECT_EQ(h.events("rename")[0]["to"], "Ka7");

  EXPECT_EQ(h.engine.Instantiate("kards/kard99", {}), nullptr);
  h.engine.add_missing("kards/kard7");
  EXPECT_EQ(h.engine.Instantiate("kards/kard7", {}), nullptr);
  auto missing = h.events("missing");
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[1]["kind"], "template");
  EXPECT_EQ(missing[1]["path"], "kards/kard7");
  EXPECT_EQ(h.logs().back(), "missing template: kards/kard7");
}

TEST_F(EngineTest, CameraConvertsBetweenScreenAndWorld) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.CreateObject("Main Camera", {0, 0, -10}).add_camera();
  });
  h.engine.LoadScene("s");
  h.backend.set_screen(800, 480);
  eng::Vec3 centre = h.engine.ScreenToWorldPoint({400, 240, 10});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  EXPECT_FLOAT_EQ(centre.z, 0);  // a depth of 10 lands on z = 0
  eng::Vec3 corner = h.engine.ScreenToWorldPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(corner.x, -400.f / 48);
  EXPECT_FLOAT_EQ(corner.y, -5);
  eng::Vec3 back = h.engine.WorldToScreenPoint({-2, -3, 0});
  EXPECT_FLOAT_EQ(back.x, 400 - 96);
  EXPECT_FLOAT_EQ(back.y, 240 - 144);
}

TEST_F(EngineTest, PointerReleaseGoesToTheObjectThePressBeganOn) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.CreateObject("Main Camera", {0, 0, -10}).add_camera();
    auto& card = e.CreateObject("Card", {0, 0, 0});
    card.add<Recorder>("card");
    card.add_collider({2, 2});
  });
  h.engine.LoadScene("s");
  h.frame();
  calls.clear();
  auto has = [](const char* c) { return std::count(calls.begin(), calls.end(), c); };
  h.press({0.5f, 0.5f});
  h.release({5, 4});  // ends over the background: still the card's release
  EXPECT_EQ(has("card.OnMouseUp"), 1);
  h.press({5, 4});
  h.release({0, 0});  // began on the background
  EXPECT_EQ(has("card.OnMouseUp"), 1);
  EXPECT_EQ(h.engine.OverlapPoint({0.9f, -0.9f}), h.engine.Find("Card"));
  EXPECT_EQ(h.engine.OverlapPoint({1.1f, 0}), nullptr);
}

// Destroys its own object in its first frame.
class SelfDestroy : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(SelfDestroy)
  void Update() override {
    engine().Destroy(gameObject());
    found_after = engine().Find("doomed") != nullptr;
  }
  static inline bool found_after = false;
};

TEST_F(EngineTest, DestroyedObjectGoesAtTheEndOfTheFrame) {
  h.engine.register_scene("s", [](eng::Engine& e) {
    auto& o = e.CreateObject("doomed");
    o.add<SelfDestroy>();
    o.add<Recorder>("doomed");
  });
  h.engine.LoadScene("s");
  h.frame();
  EXPECT_TRUE(SelfDestroy::found_after);  // still there in the frame it was destroyed
  EXPECT_EQ(h.engine.Find("doomed"), nullptr);
  EXPECT_EQ(calls.back(), "doomed.OnDestroy");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "doomed.Update"), 0);
  EXPECT_EQ(h.events("destroy").size(), 1u);
}

TEST_F(EngineTest, MissingSoundIsReportedAndNotPlayed) {
  EXPECT_TRUE(h.engine.PlayClipAtPoint("yes", {0, 0, 0}));
  h.engine.add_missing("yes_ge");
  EXPECT_FALSE(h.engine.PlayClipAtPoint("yes_ge", {0, 0, 0}));
  ASSERT_EQ(h.events("sound").size(), 1u);
  EXPECT_EQ(h.events("sound")[0]["clip"], "yes");
  EXPECT_EQ(h.events("missing")[0]["kind"], "sound");
}

TEST_F(EngineTest, GuiLabelsCarryTheGroupOffset) {
  struct Labels : eng::Behaviour {
    KIDSUMS_BEHAVIOUR(Labels)
    void OnGUI() override {
      auto& skin = engine().skin("test");
      skin.GetStyle("label").fontSize = 70;
      engine().gui().set_skin(&skin);
      engine().gui().BeginGroup({100, 50, 500, 100});
      engine().gui().Label({10, 5, 300, 40}, "in group");
      engine().gui().EndGroup();
      engine().gui().Label({1, 2, 3, 4}, "outside");
    }
  };
  h.engine.register_scene("s", [](eng::Engine& e) { e.CreateObject("G").add<Labels>(); });
  h.engine.LoadScene("s");
  h.frame();
  const auto& labels = h.engine.gui().labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_FLOAT_EQ(labels[0].rect.x, 110);
  EXPECT_FLOAT_EQ(labels[0].rect.y, 55);
  EXPECT_EQ(labels[0].font_size, 70);
  EXPECT_FLOAT_EQ(labels[1].rect.x, 1);
}

}  // namespace
