// The timed exercise: one exercise of the lesson controller against a countdown, unscored.
// game2 (on "Main Camera") swaps each answer card's ka_p for a ka_p2 and shows the first
// outcome; countt counts the time down, shows it and declares the exercise lost at zero.
// 7 s of real time after the result the lesson scene "1r" is loaded.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace kidsums {

class game2 : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(game2)
  void start() override;
  void update() override;

  // The game2 on the object "Main Camera", or null.
  static game2* on_camera(const eng::Engine& e);

  std::int32_t wl = 0;  // outcome: 0 none yet, 1 right, 2 wrong or time out
  bool ok1 = false;     // the result is shown; later outcomes are ignored
  bool ka = false;      // the card swap of the first frame is done

 private:
  void swap_cards();
  void show_result(bool right);
  void record_run(bool right);
  void Next1();

  double started_ = 0;  // game seconds at set-up, for the record
};

class countt : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(countt)
  void start() override;
  void update() override;

  float timeLeft = 20;  // seconds
  eng::Text* startText = nullptr;

 private:
  bool reported_ = false;  // a missing game2 is reported once
};

}  // namespace kidsums
