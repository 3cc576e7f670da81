// A grown-up's button: it acts only when held for hold_seconds, while a ring around it fills;
// a tap, or a press that slides off it, does nothing, so that a child does not wander in.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace kidsums::progress {

// The ring's pictures, from empty to full.
inline constexpr int kRingSteps = 8;
std::string ring_picture(int step);

class HoldGate : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(HoldGate)
  void update() override;

  double hold_seconds = 3;
  std::function<void()> on_held;  // runs once per hold that lasts long enough
  double held() const { return held_; }

 private:
  void show(double held);

  bool holding_ = false;
  double held_ = 0;
};

}  // namespace kidsums::progress
