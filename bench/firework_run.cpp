// The window program through a firework, in a real window (run it on a display; the desktop
// benchmark starts one under Xvfb): the menu, then a lesson, then a tap on the right card,
// pushed as mouse events at the card's pixels, with the firework switch on. It prints the
// resident memory at the menu and in the lesson, and the share of a core the process used
// over the firework's 7 s (from its start 2 s after the tap to the reload at 9 s) and over
// the idle seconds after it.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/play_main.h"
#include "cards/right_answer.h"
#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

using namespace kidsums;

namespace {

using Clock = std::chrono::steady_clock;

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

void play_for(eng::Engine& engine, eng::sdl::SdlBackend& window, double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  run_frames(engine, window, [&] { return Clock::now() < until; });
}

// The share of a core used while playing for that many seconds.
double cpu_share(eng::Engine& engine, eng::sdl::SdlBackend& window, double seconds) {
  double cpu = cpu_seconds();
  auto start = Clock::now();
  play_for(engine, window, seconds);
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return (cpu_seconds() - cpu) / wall * 100;
}

void push_click(float x, float y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    SDL_PushEvent(&e);
  }
}

}  // namespace

int main() {
  eng::sdl::SdlBackend window({});
  eng::Engine engine(window);
  engine.random().seed(7);
  scenes::register_game(engine);

  engine.load_scene("main");
  play_for(engine, window, 2);
  std::printf("resident memory at the menu: %.1f MB\n", resident_mb());
  std::printf("CPU while the menu is idle: %.2f %% of a core\n", cpu_share(engine, window, 3));

  GameManager::Instance().SetF(1);
  engine.load_scene("1r");
  play_for(engine, window, 2);
  std::printf("resident memory in a lesson: %.1f MB\n", resident_mb());
  std::printf("CPU while the lesson waits: %.2f %% of a core\n", cpu_share(engine, window, 3));
  // By now the menu's pictures have not been drawn for longer than the painter keeps them.
  std::printf("resident memory in a lesson after 5 s: %.1f MB\n", resident_mb());

  auto right = cards::lesson_right_answer(engine);
  eng::GameObject* card = right ? engine.find("Ka" + std::to_string(*right)) : nullptr;
  if (!card) {
    std::cerr << "firework_run: the lesson has no right card\n";
    return 1;
  }
  eng::Vec3 at = engine.world_to_screen_point(card->position());
  push_click(at.x, static_cast<float>(engine.screen_height()) - at.y);
  play_for(engine, window, 2.05);  // the firework starts 2 s after the tap
  int presents = window.presents();
  double firework = cpu_share(engine, window, 6.9);
  std::printf("CPU over the firework's 7 s: %.2f %% of a core, %d frames presented\n", firework,
              window.presents() - presents);
  play_for(engine, window, 0.5);  // the reload, and the next exercise set up
  std::printf("CPU idle after it: %.2f %% of a core\n", cpu_share(engine, window, 3));
  std::printf("resident memory in a lesson after the firework: %.1f MB\n", resident_mb());
  return 0;
}
