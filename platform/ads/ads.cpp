/*
 * Hands work from other threads to the game thread in posting order, and turns banner positions
 * into text.
 */
#include "platform/ads/ads.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

void MainThreadQueue::run_all() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock and running outside it lets fn post again without deadlock; that
    // work waits for the next run_all.
    now.swap(pending_);
  }
  for (auto& fn : now) fn();
}

const char* to_string(AdPosition p) {
  switch (p) {
    case AdPosition::Top:
      return "top";
    case AdPosition::Bottom:
      return "bottom";
    case AdPosition::TopLeft:
      return "top-left";
    case AdPosition::TopRight:
      return "top-right";
    case AdPosition::BottomLeft:
      return "bottom-left";
    case AdPosition::BottomRight:
      return "bottom-right";
    case AdPosition::Center:
      return "center";
  }
  return "?";
}

}  // namespace eng
