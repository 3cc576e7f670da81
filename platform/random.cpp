/*
 * Draws take queued values first and turn to the generator only when none are left, so a queued
 * draw does not advance the seeded sequence.
 */
#include "platform/random.h"

#include <algorithm>

#include "platform/observer.h"

namespace eng {

namespace {
constexpr std::uint64_t kSteps = 1u << 24;  // the resolution of a float's mantissa
}

void Random::seed(std::uint64_t seed) {
  gen_.seed(seed);
}

float Random::range(float lo, float hi) {
  float value;
  if (!queued_.empty()) {
    Queued q = queued_.front();
    // Taken off before the check, so a refused value is not met again by the next draw.
    queued_.pop_front();
    if (q.value < lo || q.value > hi) {
      throw QueuedDrawError(q.line, "queued draw " + std::to_string(q.value) +
                                        " is outside the bounds [" + std::to_string(lo) + ", " +
                                        std::to_string(hi) + "] of the draw that takes it");
    }
    value = q.value;
  } else {
    // kSteps + 1 equally likely points from lo to hi, both ends included.
    std::uint64_t k = gen_() % (kSteps + 1);
    double u = static_cast<double>(k) / static_cast<double>(kSteps);
    // Worked out in double; the clamp catches a result that rounding to float pushes past a bound.
    value = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * u);
    value = std::clamp(value, lo, hi);
  }
  if (observer_) observer_->draw(lo, hi, value);
  return value;
}

}  // namespace eng
