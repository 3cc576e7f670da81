// The mark of the last lesson, under a heading in the display language ("7/10 "), or nothing
// when no mark is stored.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums {

class Ba : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Ba)
  void start() override;
  void update() override;

  // The mark is read from "highscore", which the lesson writes when its scene ends, so the
  // menu shows the mark of the lesson just played. ("hig" is rewritten at every exercise;
  // "hig1" is written by nothing in the game and would leave the label empty for ever.)
  static constexpr const char* kMarkKey = "highscore";

  eng::Text* Scoretext = nullptr;  // set in the scene
  std::int32_t oldHighscore = 0;   // read at set-up; 0: no mark

 private:
  std::string label_;
};

}  // namespace kidsums
