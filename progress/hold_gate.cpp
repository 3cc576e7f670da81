/*
 * Calls on_held once a press has stayed on the button for hold_seconds, while a ring picture
 * follows the time held.
 */
#include "progress/hold_gate.h"

#include <algorithm>
#include <cmath>

namespace kidsums::progress {

std::string ring_picture(int step) {
  return "kids/ring" + std::to_string(std::clamp(step, 0, kRingSteps));
}

void HoldGate::update() {
  eng::Image* image = game_object().image();
  if (!image) return;
  const eng::Input& in = engine().input();
  eng::Vec2 p{in.pointer.x, static_cast<float>(engine().screen_height()) - in.pointer.y};
  bool inside = engine().ui_rect(image->rect).contains(p);
  // Only a press that began on the button counts, and only while it stays there.
  if (in.button_down) holding_ = inside;
  if (!in.button_held || !inside) holding_ = false;
  double was = held_;
  // Letting go or sliding off drops the total to 0, so short presses never add up.
  held_ = holding_ ? held_ + engine().time().real_delta : 0;
  // Comparing with the previous total limits the call to the frame that crosses the threshold.
  if (held_ >= hold_seconds && was < hold_seconds && on_held) on_held();
  show(held_);
}

void HoldGate::show(double held) {
  // Rounded down, so the last step appears only when the hold is complete.
  int step = static_cast<int>(std::floor(std::min(held / hold_seconds, 1.0) * kRingSteps));
  std::string picture = ring_picture(step);
  if (game_object().image()->picture() != picture) game_object().image()->set_picture(picture);
}

}  // namespace kidsums::progress
