// Every button a finger is meant to hit is at least 9 mm on a 6-inch 2400x1080 phone: a twelfth
// of the screen's short side, across and down, on each of the screens, in every scene the game
// has and whatever the dumps show in it.
#include <gtest/gtest.h>

#include <algorithm>

#include "touch_game.h"

namespace {

using mobile_test::hit_rects;
using mobile_test::json;
using mobile_test::kScreens;
using mobile_test::Screen;
using mobile_test::TouchGame;

TEST(ButtonSizeTest, EveryButtonIsATwelfthOfTheShortSideAtLeast) {
  for (Screen s : kScreens) {
    const float least = static_cast<float>(std::min(s.width, s.height)) / 12;
    std::vector<std::string> names = TouchGame(s).scene_names();
    int checked = 0;
    for (const std::string& name : names) {
      TouchGame g(s);
      // Time for what a scene makes after its set-up (the lesson's cards, the menu's banner).
      g.run("{\"load\": \"" + name + "\"}\n{\"wait\": 2}");
      for (const json& o : g.objects()) {
        if (!o["active"].get<bool>()) continue;
        for (const json& r : hit_rects(o)) {
          ++checked;
          EXPECT_GE(std::min(r[2].get<float>(), r[3].get<float>()), least)
              << o["name"] << " in " << g.scene() << " at " << s.width << "x" << s.height << ": "
              << r.dump();
        }
      }
    }
    EXPECT_GT(checked, 0) << "the dumps show no button at all";
  }
}

}  // namespace
