/*
 * Keeps the clock, input, clip lengths and store that a scripted run works with, timing the clock
 * by the engine given to attach().
 */
#include "platform/script/scriptable.h"

#include <cmath>

#include "platform/clip_length.h"
#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/store.h"

namespace eng {

void ScriptableBackend::attach(Engine& engine) {
  engine_ = &engine;
  ads_.attach(engine);
}

WallTime ScriptableBackend::wall_clock() {
  // Set to 5000 ms at real time 2.0 and read at 3.5, the clock gives 6500; without an engine it
  // stands still.
  double since = engine_ ? engine_->time().realtime - clock_set_at_ : 0;
  return {clock_ms_ + static_cast<std::int64_t>(std::llround(since * 1000)), 0};
}

void ScriptableBackend::set_wall_clock(std::int64_t utc_ms) {
  clock_ms_ = utc_ms;
  clock_set_at_ = engine_ ? engine_->time().realtime : 0;
}

void ScriptableBackend::sample_input(Input& input) {
  // The copy comes first, since end_frame() then changes the stored input.
  input = next_;
  next_.end_frame();
}

double ScriptableBackend::clip_seconds(const std::string& path) {
  auto it = clip_seconds_.find(path);
  if (it == clip_seconds_.end())
    it = clip_seconds_.emplace(path, ogg_seconds(data_root() / "assets" / (path + ".ogg"))).first;
  return it->second;
}

std::unique_ptr<StoreStorage> ScriptableBackend::make_storage() {
  return std::make_unique<MemoryStorage>();
}

}  // namespace eng
