// The per-frame path of a waiting scene allocates nothing: every operator new is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "lesson/Banks.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scenes.h"
#include "state/GameManager.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(FrameAllocations, WaitingScenesAllocateNothingPerFrame) {
  lesson::load_game_banks();
  for (const char* scene : {"1r", "main", "timed", "count", "draw", "paint", "gate"}) {
    SCOPED_TRACE(scene);
    eng::HeadlessBackend backend;
    eng::Engine engine(backend);
    scenes::register_game(engine);
    GameManager::Instance().SetType(3);
    engine.prefs().seed("highscore", 7);  // the menu shows a mark
    engine.LoadScene(scene);
    for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);  // set-up and first frames
    long before = allocations.load();
    for (int i = 0; i < 100; ++i) engine.run_frame(1.0 / 60);
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

}  // namespace
