// The one random source of the game: a uniform real in [lo, hi], both bounds reachable.
// The headless runner can queue exact values that the next draws return.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>

namespace eng {

class Observer;

// A queued draw that the draw taking it cannot return (outside its bounds).
class QueuedDrawError : public std::runtime_error {
 public:
  QueuedDrawError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;  // the script line that queued the value
};

class Random {
 public:
  explicit Random(Observer* observer = nullptr) : observer_(observer) {}

  // A uniform real in [lo, hi]; hi itself comes out, rarely.
  float range(float lo, float hi);

  void seed(std::uint64_t seed);
  void queue(float value, int line = 0) { queued_.push_back({value, line}); }
  void clear_queue() { queued_.clear(); }
  std::size_t queued() const { return queued_.size(); }
  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  struct Queued {
    float value;
    int line;
  };
  Observer* observer_;
  std::mt19937_64 gen_{1};
  std::deque<Queued> queued_;
};

}  // namespace eng
