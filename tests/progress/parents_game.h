// A headless game with a hand on its answer record, for the parents' screen's tests.
#pragma once

#include <gtest/gtest.h>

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
  // The world point, as the runner's pointer takes it, of the middle of an object's picture.
  std::string world_of(const char* object) {
    eng::Rect r = game.engine.ui_rect(game.engine.find(object)->image()->rect);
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
