/*
 * Passes a behaviour's requests on to its object's engine and ties callbacks to the behaviour's
 * lifetime.
 */
#include "platform/behaviour.h"

#include "platform/engine.h"

namespace eng {

Engine& Behaviour::engine() const {
  return object_->engine();
}

void Behaviour::set_enabled(bool on) {
  enabled_ = on;
  // Before the object is created only the flag changes; Engine::create later wakes the behaviours
  // enabled by then.
  if (object_ && object_->created()) object_->engine().behaviour_enabled(*this, on);
}

void Behaviour::start_routine(double seconds, Clock clock, std::function<void()> act) {
  engine().start_routine(*this, seconds, clock, std::move(act));
}

std::function<void()> Behaviour::guard(std::function<void()> fn) const {
  std::weak_ptr<bool> alive = alive_;
  return [alive, fn = std::move(fn)]() {
    if (!alive.expired()) fn();
  };
}

}  // namespace eng
