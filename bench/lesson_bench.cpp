// The lesson's costs: generating one exercise per class level (scored and GUI forms), and one
// load of the lesson scene "1r" with its selector, twelve variants and three cards.
#include <benchmark/benchmark.h>

#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

using namespace kidsums;

namespace {

// A game context with the banks loaded, as the app builds it at start.
std::shared_ptr<GameContext> game_context() {
  auto context = std::make_shared<GameContext>();
  context->banks = lesson::load_game_banks();
  return context;
}

void BM_GenerateExercise(benchmark::State& state) {
  std::shared_ptr<const lesson::Banks> banks = lesson::load_game_banks();
  const int level = static_cast<int>(state.range(0));
  const LessonVariant& v = lesson_variants()[static_cast<std::size_t>(state.range(1))];
  eng::Random random;
  random.seed(7);
  for (auto _ : state) {
    lesson::Exercise e = lesson::generate(level, v, *banks, random);
    benchmark::DoNotOptimize(e);
  }
}
// Arguments: class level, variant (0 NewPref, 1 the GUI variant NewPref1, 4 NewPref4).
BENCHMARK(BM_GenerateExercise)
    ->ArgsProduct({{1, 2, 3}, {0, 1, 4}})
    ->ArgNames({"class", "variant"})
    ->Unit(benchmark::kNanosecond);

void BM_LoadLessonScene(benchmark::State& state) {
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  scenes::register_game_with(engine, game_context());
  GameManager::Instance().SetType(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine.load_scene("1r");
    engine.run_frame(1.0 / 60);  // set-up: the cards, the prompt, the question
  }
}
BENCHMARK(BM_LoadLessonScene)->Arg(1)->Arg(3)->ArgName("class")->Unit(benchmark::kMicrosecond);

// One frame of a lesson waiting for its answer: the cards look for taps and for "shar".
void BM_LessonFrame(benchmark::State& state) {
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  scenes::register_game_with(engine, game_context());
  GameManager::Instance().SetType(2);
  engine.load_scene("1r");
  engine.run_frame(1.0 / 60);
  for (auto _ : state) engine.run_frame(1.0 / 60);
}
BENCHMARK(BM_LessonFrame)->Unit(benchmark::kNanosecond);

void BM_LoadBanks(benchmark::State& state) {
  for (auto _ : state) lesson::load_game_banks();
}
BENCHMARK(BM_LoadBanks)->Unit(benchmark::kMillisecond);

}  // namespace
