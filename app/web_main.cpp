// kidsums in the browser: the window game on the page's canvas. The page passes its query as
// arguments (?lang=de gives --lang de, ?seed=7 --seed 7, ?ads=none --ads none); without
// ?lang the language is the browser's preferred one. Each frame is one call of the page's
// animation callback, so nothing blocks (a screen that shows nothing new runs ten frames a
// second, as the desktop's does); the store is kept in IndexedDB.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/play_main.h"
#include "app/settings.h"
#include "app/web_probe.h"
#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/web/web_backend.h"
#include "scenes/scenes.h"
#include "state/display_language.h"
#include "state/scene_names.h"

using namespace kidsums;

namespace {

// What lives as long as the page: main returns once the loop is set up.
struct Game {
  std::unique_ptr<eng::web::WebBackend> backend;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::AdSdk> network;
  double last_ms = 0;
  bool idle = false;
  bool shown = false;
  bool later_loaded = false;
};

Game* running = nullptr;

// As the desktop waits when a frame showed nothing new: the page's animation callback gives way
// to a timer of this period (a waiting page then costs the browser almost nothing) until a frame
// shows something new or input comes (platform/web/pre.js wakes it).
constexpr int kIdleFrameMs = 100;

void frame(void* arg) {
  auto& game = *static_cast<Game*>(arg);
  // Until the data that follows the first frame is in, the first screen stays as it is and its
  // input waits in SDL's queue: a voice or a card is never looked for before it is there.
  if (game.shown && !game.later_loaded) {
    game.later_loaded = EM_ASM_INT(return Module.kidsumsLaterLoaded ? 1 : 0);
    if (!game.later_loaded) return;
  }
  double now = emscripten_get_now();
  // A hidden tab gets no frames; the first one after it counts as a quarter second at most.
  double dt = game.last_ms > 0 ? std::min((now - game.last_ms) / 1000.0, 0.25) : 1.0 / 60.0;
  game.last_ms = now;
  int presents = game.backend->presents();
  game.engine->run_frame(dt);
  bool idle = game.backend->presents() == presents;
  if (idle != game.idle) {
    game.idle = idle;
    if (idle)
      emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kIdleFrameMs);
    else
      emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  }
  // The moment the first frame is on the screen, for bench/web_bench.sh.
  if (!game.shown && presents == 0 && !idle) {
    game.shown = true;
    // The rest of the data, with the question voices of the display language only.
    EM_ASM(Module.kidsumsFirstFrame = performance.now();
           Module.kidsumsLoadLater(UTF8ToString($0)), kidsums::code(kidsums::GetLanguage()));
  }
}

}  // namespace

// Input came (platform/web/pre.js): frames at the screen's pace again.
extern "C" EMSCRIPTEN_KEEPALIVE void kidsums_wake() {
  if (!running || !running->idle) return;
  running->idle = false;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Settings settings;
  try {
    settings = app::load_settings(
        args, {}, [](const std::string& line) { std::cerr << "kidsums: " << line << '\n'; });
  } catch (const app::SettingsError& e) {
    std::cerr << "kidsums: " << e.what() << '\n';
  }
  // The browser has the game's own card or nothing.
  if (settings.ads != "none") settings.ads = "house";
  eng::sdl::WindowOptions options;
  options.language_code = code_of_tag;
  eng::web::canvas_size(options.width, options.height);
  std::optional<std::uint64_t> seed;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--lang" && !args[i + 1].empty()) options.language = args[i + 1];
    // A seed that is not a whole number of 64 bits is left out: the page starts anyway.
    if (args[i] == "--seed" && !args[i + 1].empty() &&
        args[i + 1].find_first_not_of("0123456789") == std::string::npos) {
      try {
        seed = std::stoull(args[i + 1]);
      } catch (const std::out_of_range&) {
        std::cerr << "kidsums: ?seed wants a whole number below 2^64\n";
      }
    }
  }
  auto context = std::make_shared<GameContext>();
  try {
    context->banks = lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    std::cerr << "kidsums: " << e.what() << '\n';
    return 1;
  }
  static Game game;
  running = &game;
  try {
    game.backend = std::make_unique<eng::web::WebBackend>(options);
  } catch (const std::runtime_error& e) {
    std::cerr << "kidsums: no canvas (" << e.what() << ")\n";
    return 1;
  }
  game.engine = std::make_unique<eng::Engine>(*game.backend);
  std::uint64_t in_use = seed ? *seed : entropy_seed();
  game.engine->random().seed(in_use);
  game.engine->log("random seed " + std::to_string(in_use) + " (?seed=" + std::to_string(in_use) +
                   " poses the same exercises again)");
  game.network = app::make_ad_network(settings, *game.engine);
  game.backend->set_ads(game.network.get());
  app::apply(settings, *context);
  scenes::register_game_with(*game.engine, std::move(context));
  set_probe_engine(game.engine.get());
  game.engine->load_scene(scene_names::kMenu);
  // The page's animation callback; main returns and the runtime stays.
  emscripten_set_main_loop_arg(frame, &game, 0, false);
  return 0;
}
