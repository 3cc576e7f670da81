// The interstitial gates on the scripted network: the draw decides, a loaded advertisement is
// shown once, the menu follows on closing or after the delay, late events do nothing.
#include "ads/gate.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/units.h"
#include "scenes/scenes.h"
#include "state/game_context.h"
#include "state/game_manager.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

using eng::AdEventKind;

struct Gate : testing_support::Harness {
  Gate() {
    scenes::register_gate(engine);
    engine.register_scene("main", [](eng::Engine& e) { e.create_object("Menu stand-in"); });
  }
  // Loads the gate with the draw it makes at set-up, and runs that first frame.
  void open(const std::string& scene, float draw) {
    engine.random().queue(draw);
    engine.load_scene(scene);
    frame();
  }
  void raise(AdEventKind kind, const std::string& message = "") {
    ASSERT_TRUE(backend.scripted_ads().raise(kind, message));
  }
  std::vector<std::string> calls() const {
    std::vector<std::string> names;
    for (const auto& e : events("ad")) names.push_back(e["call"]);
    return names;
  }
  int shows() const {
    auto c = calls();
    return static_cast<int>(std::count(c.begin(), c.end(), "show_interstitial"));
  }
  // The real times at which a scene load completed after the gate's own.
  std::vector<double> menu_loads() const {
    std::vector<double> at;
    for (const auto& e : events("scene"))
      if (e["name"] == "main") at.push_back(e["t"]);
    return at;
  }
  bool logged(const std::string& text) const {
    auto l = logs();
    return std::find(l.begin(), l.end(), text) != l.end();
  }
  template <class T>
  T& gate() {
    return *engine.find("Gate")->get<T>();
  }
};

TEST(Gate, ALowDrawGoesToTheMenuAtOnceAfterRequestingAnAdvertisement) {
  Gate g;
  g.open("gate", 4.99f);
  EXPECT_EQ(g.menu_loads().size(), 1u);
  EXPECT_EQ(g.engine.scene_name(), "main");
  EXPECT_EQ(g.calls(),
            (std::vector<std::string>{"initialize", "create_interstitial", "load_interstitial"}));
  EXPECT_EQ(g.events("ad")[1]["unit"], "ca-app-pub-5081726354091827/2468013579");
}

TEST(Gate, AHighDrawWaitsAndShowsTheAdvertisementOnceWhenItLoads) {
  Gate g;
  g.open("gate", 5.0f);
  EXPECT_EQ(g.gate<u>().r_num, 5);
  g.wait(1);
  EXPECT_EQ(g.engine.scene_name(), "gate");
  EXPECT_EQ(g.shows(), 0);

  g.raise(AdEventKind::Loaded);
  g.frame();
  EXPECT_EQ(g.shows(), 1);
  EXPECT_EQ(g.gate<u>().r_num, 0);
  EXPECT_TRUE(g.logged("HandleAdLoaded event received"));
  g.frames(30);  // the loaded flag stays true
  EXPECT_EQ(g.shows(), 1);

  g.raise(AdEventKind::Opening);
  g.frame();
  EXPECT_TRUE(g.logged("HandleAdOpening event received"));
  EXPECT_EQ(g.engine.scene_name(), "gate");
  g.raise(AdEventKind::Closed);
  g.frame();
  EXPECT_TRUE(g.logged("HandleAdClosed event received"));
  EXPECT_EQ(g.engine.scene_name(), "main");
  EXPECT_EQ(g.menu_loads().size(), 1u);
}

// Loaded 2 s after set-up: shown in the first frame that sees the flag; still open at 8 s of
// game time, the delayed routine brings the menu over it.
TEST(Gate, ALateAdvertisementIsShownAndTheDelayStillEndsTheGate) {
  Gate g;
  g.open("gate", 7.0f);
  g.wait(2);
  g.raise(AdEventKind::Loaded);
  auto frame_before = g.engine.time().frame_count;
  g.frame();
  auto ads = g.events("ad");
  ASSERT_EQ(ads.back()["call"], "show_interstitial");
  EXPECT_EQ(ads.back()["frame"], frame_before + 1);
  g.raise(AdEventKind::Opening);
  g.wait(6.5);
  auto loads = g.menu_loads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0], 8.0, 1.5 / 60);
}

TEST(Gate, AnAdvertisementThatNeverLoadsLeavesAfterEightSecondsOfGameTime) {
  Gate g;
  g.engine.set_time_scale(2);  // game time runs twice as fast: 4 s of real time
  g.open("gate", 9.0f);
  g.raise(AdEventKind::Failed, "No fill");
  g.frame();
  EXPECT_TRUE(g.logged("InterstitialFailedToReceiveAd event received with message: No fill"));
  g.wait(3.9);
  EXPECT_TRUE(g.menu_loads().empty());
  g.wait(0.2);
  auto loads = g.menu_loads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0], 4.0, 1.5 / 60);
  EXPECT_EQ(g.shows(), 0);
}

// Keeps the gate's interstitial alive after the gate has gone, as a real network keeps its
// advertisements, so that the network can still raise their events.
class Keeper : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Keeper)
  explicit Keeper(std::shared_ptr<std::shared_ptr<eng::Interstitial>> held) : held_(held) {}
  void update() override {
    if (!*held_) *held_ = engine().find("Gate")->get<u>()->interstitial;
  }

 private:
  std::shared_ptr<std::shared_ptr<eng::Interstitial>> held_;
};

// Events that come after the gate is gone (the menu is already there) do nothing.
TEST(Gate, EventsAfterTheSceneChangedDoNothing) {
  for (float draw : {1.0f, 8.0f}) {
    Gate g;
    auto held = std::make_shared<std::shared_ptr<eng::Interstitial>>();
    g.engine.register_scene("kept_gate", [held](eng::Engine& e) {
      e.create_object("Gate").add<u>();
      e.create_object("Keeper").add<Keeper>(held);
    });
    g.open("kept_gate", draw);
    if (draw >= 5) g.wait(8.1);  // left by the delayed routine
    ASSERT_EQ(g.engine.scene_name(), "main");
    ASSERT_NE(*held, nullptr);
    g.clear_trace();
    for (auto kind :
         {AdEventKind::Loaded, AdEventKind::Failed, AdEventKind::Opening, AdEventKind::Closed})
      g.raise(kind, kind == AdEventKind::Failed ? "late" : "");
    g.frames(3);
    EXPECT_TRUE(g.logs().empty()) << draw;
    EXPECT_TRUE(g.events("scene").empty()) << draw;
    EXPECT_TRUE(g.events("ad").empty()) << draw;
  }
}

// A network thread other than the scripted one's: the flag and the events still reach the
// game thread, and the handlers run there.
TEST(Gate, EventsFromAnotherThreadAreHandledOnTheGameThread) {
  Gate g;
  g.open("gate", 6.0f);
  std::thread network([&g] {
    g.backend.scripted_ads().raise(AdEventKind::Loaded);
    g.backend.scripted_ads().raise(AdEventKind::Closed);
  });
  network.join();
  EXPECT_TRUE(g.gate<u>().interstitial->is_loaded());
  EXPECT_EQ(g.shows(), 0) << "nothing is handled outside a frame";
  g.frame();
  EXPECT_EQ(g.shows(), 1);
  EXPECT_TRUE(g.logged("HandleAdLoaded event received"));
  EXPECT_TRUE(g.logged("HandleAdClosed event received"));
  EXPECT_EQ(g.engine.scene_name(), "main");
}

// How the twin differs from the gate in use.
TEST(Gate, TheTwinUsesTheTestUnitAShorterDelayAndNoHandlers) {
  struct Case {
    const char* scene;
    std::string unit;
    double delay;
    bool closing_leads_to_menu;
  };
  for (const Case& c : {Case{"gate", "ca-app-pub-5081726354091827/2468013579", 8, true},
                        Case{"gate_test", "ca-app-pub-3940256099942544/1033173712", 5, false}}) {
    SCOPED_TRACE(c.scene);
    {
      Gate g;
      g.open(c.scene, 9.0f);
      EXPECT_EQ(g.events("ad")[1]["unit"], c.unit);
      g.wait(c.delay - 0.1);
      EXPECT_TRUE(g.menu_loads().empty());
      g.wait(0.2);
      EXPECT_EQ(g.menu_loads().size(), 1u);
    }
    {
      Gate g;
      g.open(c.scene, 5.5f);
      g.raise(AdEventKind::Loaded);
      g.frame();
      EXPECT_EQ(g.shows(), 1);
      g.raise(AdEventKind::Closed);
      g.frames(2);
      EXPECT_EQ(g.engine.scene_name() == "main", c.closing_leads_to_menu);
      EXPECT_EQ(g.logged("HandleAdClosed event received"), c.closing_leads_to_menu);
    }
  }
}

TEST(Gate, TheTwinLooksAtTheFirstRunFlagAfterItsDraw) {
  Gate g;
  g.open("gate_test", 3.0f);  // low: to the menu at once
  g.open("gate_test", 3.0f);
  auto trace = g.events();
  std::vector<std::string> order;
  for (const auto& e : trace) {
    if (e["ev"] == "draw") order.push_back("draw");
    if (e["ev"] == "log") order.push_back(e["text"]);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "ffff0", "draw", "ffff1"}));
  EXPECT_EQ(GameManager::Instance().first, 1);
}

TEST(Gate, TheTwinClearsItsCounter) {
  Gate g;
  g.open("gate_test", 6.0f);
  EXPECT_EQ(g.gate<are>().count, 0);
  EXPECT_EQ(g.gate<are>().r_num, 6);
}

TEST(Gate, UnitsComeFromTheSettings) {
  ads::AdUnits custom;
  custom.interstitial = "house-gate";
  custom.test = "house-test";
  std::vector<std::string> units;
  for (const char* scene : {"gate", "gate_test"}) {
    Gate g;
    GameContext::of(g.engine).units = std::make_shared<const ads::AdUnits>(custom);
    g.open(scene, 1.0f);
    units.push_back(g.events("ad")[1]["unit"]);
  }
  EXPECT_EQ(units, (std::vector<std::string>{"house-gate", "house-test"}));
}

TEST(GateScene, HasACameraAndABackground) {
  Gate g;
  g.open("gate", 6.0f);
  ASSERT_NE(g.engine.main_camera(), nullptr);
  ASSERT_NE(g.engine.find("Background"), nullptr);
  EXPECT_EQ(g.engine.find("Background")->sprite()->picture, "bg/menu");
}

}  // namespace
