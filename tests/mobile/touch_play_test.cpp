// Touch only, as on a phone: from the menu a finger reaches every scene that a child can get to,
// and from each of them a finger leads back to the menu (through the gate), at a phone's, a
// tablet's and a small phone's screen size.
#include <gtest/gtest.h>

#include <set>

#include "touch_game.h"

namespace {

using mobile_test::hit_rects;
using mobile_test::json;
using mobile_test::kScreens;
using mobile_test::Screen;
using mobile_test::TouchGame;

// Scenes that no element of the game loads: a developer or a script loads them by name.
const std::set<std::string> kLoadedOnlyByName = {"gui_lesson", "gate_test", "manager_demo"};

// The parents' screen leads straight back to the menu: no advertisement on a grown-up's way.
const std::set<std::string> kBackWithoutGate = {"parents"};

// The parents' corner opens only to a finger held on it for 3 seconds.
double hold_for(const json& object) {
  return object["name"] == "Parents" ? 3.2 : 0;
}

// The objects of a scene that a finger can hit.
std::vector<json> touchable(TouchGame& game) {
  std::vector<json> found;
  for (const json& o : game.objects())
    if (o["active"].get<bool>() && !hit_rects(o).empty()) found.push_back(o);
  return found;
}

// A fresh game on the menu, and the finger on that menu object.
std::unique_ptr<TouchGame> from_menu(Screen s, const json& button) {
  auto g = std::make_unique<TouchGame>(s);
  g->run("{\"load\": \"main\"}\n{\"frames\": 2}");
  g->touch(hit_rects(button)[0], hold_for(button));
  g->run(R"({"frames": 30})");
  return g;
}

TEST(TouchPlayTest, EverySceneIsReachedAndLeftWithTouchesAlone) {
  for (Screen s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    TouchGame menu(s);
    menu.run("{\"load\": \"main\"}\n{\"frames\": 2}");
    std::set<std::string> expected;
    for (const std::string& name : menu.scene_names())
      if (name != "main" && name != "gate" && !kLoadedOnlyByName.count(name)) expected.insert(name);

    std::set<std::string> reached;
    for (const json& button : touchable(menu)) {
      auto there = from_menu(s, button);
      std::string scene = there->scene();
      if (there->quit() || scene == "main") continue;
      reached.insert(scene);
      // Some finger in that scene leads back to the menu.
      bool back = false;
      for (const json& way : touchable(*there)) {
        auto g = from_menu(s, button);
        g->scenes_loaded();
        g->touch(hit_rects(way)[0], hold_for(way));
        g->run(R"({"wait": 9})");
        std::vector<std::string> loaded = g->scenes_loaded();
        std::string first = kBackWithoutGate.count(scene) ? "main" : "gate";
        if (g->scene() == "main" && !loaded.empty() && loaded.front() == first) {
          back = true;
          break;
        }
      }
      EXPECT_TRUE(back) << "no touch in " << scene << " leads back to the menu";
    }
    EXPECT_EQ(reached, expected);
  }
}

}  // namespace
