// Drawing a scene that waits for a touch allocates nothing from frame to frame, off screen and
// in the window. Every operator new is counted, and SDL's own allocations through the memory
// functions it is given (SDL and its libraries are C: they allocate with SDL_malloc, or with
// malloc, which nothing here sees).
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/render_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "sdl/render_support.h"
#include "state/display_language.h"
#include "state/game_manager.h"
#include "support/counting_new.h"

using namespace kidsums;

namespace {

using testing_support::allocations;
std::atomic<long> sdl_allocations{0};

void* sdl_malloc(std::size_t n) {
  ++sdl_allocations;
  return std::malloc(n);
}
void* sdl_calloc(std::size_t n, std::size_t size) {
  ++sdl_allocations;
  return std::calloc(n, size);
}
void* sdl_realloc(void* p, std::size_t n) {
  ++sdl_allocations;
  return std::realloc(p, n);
}
void sdl_free(void* p) {
  std::free(p);
}
// Before SDL starts; memory SDL took before is freed with free() all the same.
const int sdl_counted = SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free);

struct Counts {
  long cxx = 0, sdl = 0;
};
template <class Fn>
Counts count(Fn fn) {
  long cxx = allocations.load(), sdl = sdl_allocations.load();
  fn();
  return {allocations.load() - cxx, sdl_allocations.load() - sdl};
}

const char* const kScenes[] = {"main", "1r", "timed", "count", "draw", "paint", "gate"};
constexpr int kFrames = 50;
// The timed exercise counts down: a frame that shows a new number draws a new text, which
// may allocate. Every other frame must show what the last one showed.
constexpr int kSteadyAtLeast = 40;

void start(eng::Engine& engine, const char* scene) {
  scenes::register_game(engine);
  GameManager::Instance().SetType(3);
  engine.prefs().seed("highscore", 7);  // the menu shows a mark
  engine.load_scene(scene);
}

// Whether the screen now shows what it showed at the last call (built outside the counts).
struct ChangeWatch {
  const eng::Engine& engine;
  eng::sdl::DrawList last = eng::sdl::build_draw_list(engine);
  bool steady() {
    eng::sdl::DrawList now = eng::sdl::build_draw_list(engine);
    bool same = now == last;
    last = std::move(now);
    return same;
  }
};

TEST(FrameAllocations, DrawingAWaitingSceneOffScreenAllocatesNothing) {
  ASSERT_EQ(sdl_counted, 0) << SDL_GetError();
  sdl_support::TempDir dir("frame-alloc");
  // Arabic texts start on the right and take other fonts.
  for (const char* lang : {"en-US", "ar-EG"}) {
    for (const char* scene : kScenes) {
      SCOPED_TRACE(std::string(scene) + " in " + lang);
      eng::sdl::SdlRenderBackend backend(dir.path, code_of_tag);
      backend.set_language(lang);
      eng::Engine engine(backend);
      // The first frames read the pictures, draw the texts and make the scaled copies.
      Counts settling = count([&] {
        start(engine, scene);
        for (int i = 0; i < 5; ++i) {
          engine.run_frame(1.0 / 60);
          backend.paint();
        }
      });
      EXPECT_GT(settling.cxx, 0);
      EXPECT_GT(settling.sdl, 0);
      ChangeWatch watch{engine};
      int steady = 0;
      for (int i = 0; i < kFrames; ++i) {
        Counts c = count([&] {
          engine.run_frame(1.0 / 60);
          backend.paint();
        });
        if (!watch.steady()) continue;
        ++steady;
        EXPECT_EQ(c.cxx, 0) << "frame " << i;
        EXPECT_EQ(c.sdl, 0) << "frame " << i;
      }
      EXPECT_GE(steady, kSteadyAtLeast);
    }
  }
}

// The window on SDL's off-screen video driver. A frame that shows what the last one showed is
// built and compared but not presented; an exposed window is drawn again all the same. The
// voices play on SDL's dummy audio driver, whose thread does not depend on the machine's sound.
TEST(FrameAllocations, AWaitingSceneInTheWindowAllocatesNothingWhetherPresentedOrNot) {
  ASSERT_EQ(sdl_counted, 0) << SDL_GetError();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_Event expose{};
  expose.type = SDL_WINDOWEVENT;
  expose.window.event = SDL_WINDOWEVENT_EXPOSED;
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    eng::sdl::SdlBackend backend({});
    eng::Engine engine(backend);
    start(engine, scene);
    for (int i = 0; i < 5; ++i) {
      SDL_PushEvent(&expose);
      engine.run_frame(1.0 / 60);
    }
    ChangeWatch watch{engine};
    for (bool exposed : {false, true}) {
      SCOPED_TRACE(exposed ? "exposed" : "left alone");
      int steady = 0;
      for (int i = 0; i < kFrames; ++i) {
        // SDL_PushEvent allocates the queue entry: the test's own doing, not counted.
        if (exposed) SDL_PushEvent(&expose);
        int presents = backend.presents();
        Counts c = count([&] { engine.run_frame(1.0 / 60); });
        if (!watch.steady()) continue;
        ++steady;
        EXPECT_EQ(c.cxx, 0) << "frame " << i;
        EXPECT_EQ(c.sdl, 0) << "frame " << i;
        EXPECT_EQ(backend.presents() - presents, exposed ? 1 : 0) << "frame " << i;
      }
      EXPECT_GE(steady, kSteadyAtLeast);
    }
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
