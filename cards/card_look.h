// What a child sees on the answer card it tapped. Right: the card turns green at once (a green
// wash over it and a green glow around it) and stays so until the next exercise. Wrong: the
// card shakes and tints red for half a second, then looks as before. Only the drawing changes:
// the card's position, collider and name stay as they are, so the press movement, the answer
// and its recording go on as without it.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace kidsums {

namespace cards {

class CardLook {
 public:
  static constexpr double kShakeSeconds = 0.5;
  static constexpr const char* kWash = "kards/wash";  // the card's shape, white
  static constexpr const char* kGlow = "kards/glow";  // a soft halo around it, white
  static constexpr eng::Color kRight{0.18f, 0.82f, 0.22f, 1};
  static constexpr eng::Color kWrong{1, 0.12f, 0.1f, 1};

  void right(eng::GameObject& card);
  void wrong(eng::GameObject& card);
  // Moves a shake on and ends it; keeps the look on the card as it moves.
  void update(eng::GameObject& card);

 private:
  void show(eng::GameObject& card, eng::Color colour, float wash);
  void follow(eng::GameObject& card, eng::Vec2 offset);

  std::uint64_t wash_ = 0, glow_ = 0;  // the objects drawn over and behind the card
  bool shaking_ = false;
  double since_ = 0;  // real time the shake began
};

}  // namespace cards

}  // namespace kidsums
