// Long play in the window: lesson after lesson, with trips to the menu, drawn by the window's
// renderer, leaves resident memory where it was once every picture has been drawn. Small
// pictures are read once and kept, large ones let go while not drawn; the texts and scaled
// copies that are no longer shown are let go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/resident.h"

using namespace kidsums;

namespace {

constexpr int kSmallestCard = -3, kLargestCard = 79;

TEST(WindowSoak, ThousandsOfLessonsHardlyGrowMemory) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::sdl::SdlBackend backend{eng::sdl::WindowOptions{}};
  eng::Engine engine{backend};
  scenes::register_game(engine);
  auto play = [&engine](int lessons) {
    for (int i = 0; i < lessons; ++i) {
      GameManager::Instance().SetType(1 + i % 3);
      engine.load_scene(i % 10 == 0 ? "main" : "1r");
      for (int f = 0; f < 3; ++f) engine.run_frame(1.0 / 60);
    }
  };
  // Every answer card drawn once, at the size of the lesson's cards.
  engine.register_scene("every card", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    for (int v = kSmallestCard; v <= kLargestCard; ++v)
      e.instantiate("kards/kard" + std::to_string(v), {static_cast<float>(v % 8) - 4, 0, 0});
  });
  engine.load_scene("every card");
  for (int f = 0; f < 3; ++f) engine.run_frame(1.0 / 60);
  play(300);
  long before = testing_support::resident_kb();
  play(2000);
  long grown = testing_support::resident_kb() - before;
  // The play itself still runs under a sanitizer, which watches every access it makes.
  if (testing_support::kResidentMemoryIsTheGames) {
    EXPECT_LT(grown, 2048) << "resident memory grew by " << grown << " kB";
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
