// The window program through a firework, in a real window (run it on a display; the desktop
// benchmark starts one under Xvfb): the menu, then a lesson, then a tap on the right card,
// pushed as mouse events at the card's pixels, with the firework switch on. It prints the
// resident memory at the menu and in the lesson, and the share of a core the process used
// over the firework's 7 s (from its start 2 s after the tap to the reload at 9 s) and over
// the idle seconds after it.
// With --offscreen N it paints N frames of a firework (three bursts of 120 sparks over the
// lesson's background and a card, 60 frames a second, again and again) on an XRGB surface as
// the window repaints them, without a display: a steady load to count instructions over
// (valgrind --tool=callgrind); --sdl-blend leaves the sparks' blending to SDL.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/play_main.h"
#include "cards/right_answer.h"
#include "lesson/word_banks.h"
#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/painter.h"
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

eng::sdl::DrawItem picture(const char* what, eng::Rect r, eng::Color c = {1, 1, 1, 1}) {
  eng::sdl::DrawItem item;
  item.what = what;
  item.rect = r;
  item.color = c;
  return item;
}

void firework_frame(double age, eng::sdl::DrawList& l) {
  constexpr float kW = 800, kH = 480, kUnit = kH / 10;
  eng::ParticleBurst burst;
  burst.count = 120;
  burst.speed = 4;
  burst.lifetime = 3;
  burst.colors = {{1, 0.2f, 0.2f, 1}, {1, 0.85f, 0.1f, 1}, {0.2f, 1, 0.3f, 1},
                  {0.2f, 0.6f, 1, 1}, {1, 0.3f, 0.9f, 1},  {1, 1, 1, 1}};
  const float size = eng::sdl::kParticleSize * kUnit;
  l.items.clear();
  l.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  l.items.push_back(picture("kards/kard5", {340.2f, 260.7f, 120.3f, 119.6f}));
  for (int copy = 0; copy < 3; ++copy) {
    for (int i = 0; i < eng::sdl::live_particles(burst, age); ++i) {
      eng::sdl::Particle p = eng::sdl::particle_at(burst, {0, 2, 0}, age, i);
      eng::Rect r{kW / 2 + p.at.x * kUnit - size / 2, kH / 2 - p.at.y * kUnit - size / 2, size,
                  size};
      if (r.x + r.w <= 0 || r.y + r.h <= 0 || r.x >= kW || r.y >= kH || p.color.a < 0.5f / 255)
        continue;
      l.items.push_back(picture("pp/spark", r, p.color));
    }
  }
}

int offscreen(int frames, bool sdl_blend) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::cerr << "firework_run: cannot draw off screen: " << SDL_GetError() << '\n';
    return 1;
  }
  eng::sdl::Assets assets(eng::data_root() / "assets");
  {
    eng::sdl::Painter painter(renderer, assets,
                              [](const std::string& t) { std::cerr << "kidsums: " << t << '\n'; });
    if (!sdl_blend) painter.set_output(surface);
    eng::sdl::DrawList last, next;
    std::vector<SDL_Rect> damage;
    firework_frame(0, last);
    painter.paint(last, "en");
    long area = 0;
    for (int f = 1; f <= frames; ++f) {
      firework_frame(std::fmod(f / 60.0, 3.0), next);
      painter.paint_changes(last, next, "en", damage);
      SDL_RenderFlush(renderer);
      for (const SDL_Rect& r : damage) area += long(r.w) * r.h;
      std::swap(last, next);
    }
    std::printf(
        "%d frames painted, %.1f %% of the output repainted a frame, %zu copies "
        "drawn by hand\n",
        frames, 100.0 * double(area) / frames / (800 * 480), painter.blended_by_hand());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--offscreen") == 0)
    return offscreen(std::stoi(argv[2]), argc >= 4 && std::strcmp(argv[3], "--sdl-blend") == 0);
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
