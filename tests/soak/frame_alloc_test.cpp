// The per-frame path of a waiting scene allocates nothing: every operator new is counted.
#include <gtest/gtest.h>

#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/counting_new.h"

using namespace kidsums;

namespace {

using testing_support::allocations;

TEST(FrameAllocations, WaitingScenesAllocateNothingPerFrame) {
  lesson::load_game_banks();
  for (const char* scene : {"1r", "main", "timed", "count", "draw", "paint", "gate"}) {
    SCOPED_TRACE(scene);
    eng::HeadlessBackend backend;
    eng::Engine engine(backend);
    scenes::register_game(engine);
    GameManager::Instance().SetType(3);
    engine.prefs().seed("highscore", 7);  // the menu shows a mark
    engine.load_scene(scene);
    for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);  // set-up and first frames
    long before = allocations.load();
    for (int i = 0; i < 100; ++i) engine.run_frame(1.0 / 60);
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

}  // namespace
