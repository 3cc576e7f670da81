// A headless game with a hand on its answer record, for the tests of the children and of the
// parents' screen.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless_game.h"
#include "progress/recorder.h"
#include "state/display_language.h"

namespace kidsums {

struct ParentsGame : testing::Test {
  std::ostringstream out, err;
  HeadlessGame game{out};
  progress::AnswerRecord& record = progress::recorder_of(game.engine).record();

  void run(const std::string& lines) {
    std::istringstream script(lines);
    ASSERT_EQ(game.runner.run(script, err), 0) << err.str();
  }
  std::string text(const char* object) {
    eng::GameObject* o = game.engine.find(object);
    return o && o->text() ? o->text()->text() : "(none)";
  }
  std::string picture(const char* object) {
    eng::GameObject* o = game.engine.find(object);
    return o && o->image() ? o->image()->picture() : "(none)";
  }
  // The parents' screen in that language, on a fixed day.
  void open(const std::string& language = "en") {
    run("{\"language\": \"" + language +
        "\"}\n{\"clock\": \"2026-12-20T18:00:00\"}\n{\"load\": \"parents\"}\n{\"frames\": 1}\n");
  }
  void click(const char* object) { run(std::string("{\"click\": \"") + object + "\"}\n"); }
  // The pointer goes down on the object's picture, stays there that long and goes up.
  void hold(const char* object, double seconds) {
    std::string at = world_of(object);
    run("{\"press\": " + at + "}\n{\"wait\": " + std::to_string(seconds) +
        "}\n{\"release\": " + at + "}\n{\"frames\": 1}\n");
  }
  // What a "history" dump says now.
  nlohmann::json history() {
    out.str("");
    run("{\"dump\": \"history\"}\n");
    return nlohmann::json::parse(out.str())["history"];
  }
  // The world point, as the runner's pointer takes it, of the middle of an object's picture
  // (or of its button, or of its text).
  std::string world_of(const char* object) {
    eng::GameObject* o = game.engine.find(object);
    eng::Rect r = game.engine.ui_rect(o->image()    ? o->image()->rect
                                      : o->button() ? o->button()->rect
                                                    : o->text()->rect);
    float h = static_cast<float>(game.engine.screen_height()), unit = h / 10;
    float x = (r.x + r.w / 2 - static_cast<float>(game.engine.screen_width()) / 2) / unit;
    float y = (h / 2 - (r.y + r.h / 2)) / unit;
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
  }
  void add(const std::string& day, int kind, bool right, int given = 4) {
    progress::Answer a;
    a.day = day;
    a.child = record.active().id;
    a.klass = 1;
    a.kind = kind;
    a.question = kind == -1 ? "Insert sign 5 .. 3" : "2 + 3 = ";
    a.right_value = kind == -1 ? -3 : 5;
    a.given = right ? a.right_value : given;
    a.right = right;
    a.seconds = 2;
    record.add(a);
  }
};

}  // namespace kidsums
