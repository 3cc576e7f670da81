// The engine's own costs: one frame of a scene with 100 behaviours, one scene load with 100
// objects, on the headless backend.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

// Two benchmarks build the same scene and time the engine on it: one loads it once and repeats
// frames, the other repeats the load. The behaviour only increments an integer, so its own work
// adds next to nothing to the frame time.
class Counter : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Counter)
  void update() override { ++n; }
  int n = 0;
};

void build(eng::Engine& e) {
  e.create_object("Main Camera", {0, 0, -10}).add_camera();
  for (int i = 0; i < 100; ++i) {
    // The x positions repeat every ten objects: O3, O13 and O93 all stand at x = 3.
    auto& o = e.create_object("O" + std::to_string(i), {static_cast<float>(i % 10), 0, 0});
    o.add<Counter>();
    o.add_collider({1, 1});
  }
}

void BM_FrameWith100Behaviours(benchmark::State& state) {
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  engine.register_scene("s", build);
  engine.load_scene("s");
  // One frame outside the timed loop, so that first-frame set-up is not measured.
  engine.run_frame(1.0 / 60);
  for (auto _ : state) engine.run_frame(1.0 / 60);
}
BENCHMARK(BM_FrameWith100Behaviours)->Unit(benchmark::kNanosecond);

void BM_SceneLoadWith100Objects(benchmark::State& state) {
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  engine.register_scene("s", build);
  for (auto _ : state) engine.load_scene("s");
}
BENCHMARK(BM_SceneLoadWith100Objects)->Unit(benchmark::kNanosecond);

}  // namespace
