// The window program's own frames, drawn by its real renderer on SDL's off-screen video driver:
// a lesson reload as the child sees it (the old scene destroyed, the next exercise posed, laid
// out and painted, its new question text shaped), and a frame of a lesson waiting for a touch.
// A reload under 16.7 ms never drops a frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

using namespace kidsums;

namespace {

struct Window {
  explicit Window(int class_level) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    scenes::register_game(engine);
    GameManager::Instance().SetType(class_level);
  }
  eng::sdl::SdlBackend backend{eng::sdl::WindowOptions{}};
  eng::Engine engine{backend};
};

void BM_WindowLessonReload(benchmark::State& state) {
  Window w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.engine.load_scene("1r");
    w.engine.run_frame(1.0 / 60);  // the load, then set-up and the first picture of it
  }
}
BENCHMARK(BM_WindowLessonReload)->Arg(1)->Arg(3)->ArgName("class")->Unit(benchmark::kMillisecond);

void BM_WindowLessonFrame(benchmark::State& state) {
  Window w(2);
  w.engine.load_scene("1r");
  for (int i = 0; i < 5; ++i) w.engine.run_frame(1.0 / 60);
  for (auto _ : state) w.engine.run_frame(1.0 / 60);
}
BENCHMARK(BM_WindowLessonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
