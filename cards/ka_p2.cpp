/*
 * Passes a tap's outcome on by writing wl of game2, which reads it in its own update; the game2 is
 * looked up afresh for each report.
 */
#include "cards/ka_p2.h"

#include "cards/timed_exercise.h"

namespace kidsums {

void ka_p2::right_answer(eng::GameObject& /*tapped*/) {
  engine().log("name: kard" + std::to_string(num_chis));
  report(1);
}

void ka_p2::wrong_answer(eng::GameObject& /*tapped*/) {
  report(2);
  engine().log("0");
}

void ka_p2::pressed_back() {
  engine().log("W");
}

void ka_p2::report(int outcome) {
  if (game2* timed = game2::on_camera(engine()))
    timed->wl = outcome;
  else
    engine().report_missing(eng::ResourceKind::Object, "Main Camera: game2");
}

}  // namespace kidsums
