// The whole game on the headless backend played with touches alone, on a phone's screen: the
// scene dumps say where its buttons are, and a finger goes down and up on one.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"

namespace mobile_test {

using nlohmann::json;

struct Screen {
  int width, height;
};
// A 6-inch phone, a tablet, a small phone.
inline constexpr Screen kScreens[] = {{2400, 1080}, {1280, 800}, {800, 480}};

// Where a finger can hit an object, from its scene dump, in screen pixels from the top left.
inline std::vector<json> hit_rects(const json& object) {
  std::vector<json> rects;
  for (const char* key : {"button_rect", "collider_rect"})
    if (object.contains(key)) rects.push_back(object[key]);
  return rects;
}

class TouchGame {
 public:
  explicit TouchGame(Screen screen) : screen_(screen) {
    run("{\"screen\": [" + std::to_string(screen.width) + ", " + std::to_string(screen.height) +
        "]}");
  }

  // Runs script lines; a bad one fails the test.
  void run(const std::string& lines) {
    std::istringstream in(lines + "\n");
    std::ostringstream err;
    ASSERT_EQ(game_.runner.run(in, err), 0) << err.str() << "in:\n" << lines;
  }
  std::string scene() const { return game_.engine.scene_name(); }
  bool quit() const { return game_.engine.quit_requested(); }
  std::vector<std::string> scene_names() const { return game_.engine.scene_names(); }

  // The loaded scene's objects as the scene dump gives them.
  json objects() {
    run(R"({"dump": "scene"})");
    std::string last = out_.str();
    last.pop_back();
    json dump = json::parse(last.substr(last.rfind('\n') + 1));
    return dump["objects"];
  }

  // The names of the scenes loaded since the last call, in order.
  std::vector<std::string> scenes_loaded() {
    std::vector<std::string> names;
    std::istringstream lines(out_.str().substr(read_));
    read_ = out_.str().size();
    for (std::string line; std::getline(lines, line);)
      if (json e = json::parse(line); e["ev"] == "scene") names.push_back(e["name"]);
    return names;
  }

  // A finger on the middle of the rectangle (screen pixels from the top left), held for that
  // many seconds, then lifted.
  void touch(const json& rect, double hold_seconds = 0) {
    float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    eng::Vec3 w =
        game_.engine.screen_to_world_point({x, static_cast<float>(screen_.height) - y, 10});
    std::string at = "[" + std::to_string(w.x) + ", " + std::to_string(w.y) + "]";
    std::string lines = R"({"touch": {"phase": "began", "at": )" + at + "}}\n";
    for (int i = 0; i < static_cast<int>(hold_seconds * 60); ++i)
      lines += R"({"touch": {"phase": "stationary", "at": )" + at + "}}\n";
    lines += R"({"touch": {"phase": "ended", "at": )" + at + "}}";
    run(lines);
  }

 private:
  Screen screen_;
  std::ostringstream out_;
  HeadlessGame game_{out_};
  std::size_t read_ = 0;
};

}  // namespace mobile_test
