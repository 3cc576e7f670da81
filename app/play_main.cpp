/*
 * Takes window play from the command line to a finished game: settings, options, word problems,
 * display, window, engine, then the frame loop and an ordered shutdown. The checks before the
 * engine is made write their reason to err and return at once, with 2 for bad settings, arguments
 * or a recording file that cannot be opened, and 1 for the banks, the display or the window. With
 * --record a recorder stands between the engine and the window backend, while the frame loop still
 * asks the backend itself for pacing and the end.
 */
#include "app/play_main.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/history.h"
#include "app/record.h"
#include "app/render_main.h"
#include "app/settings.h"
#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/system.h"
#include "scenes/scenes.h"
#include "state/display_language.h"
#include "state/scene_names.h"

using namespace kidsums;

namespace {

constexpr const char* kNoDisplay =
    "; to draw a scenario script into PNG pictures off screen instead, run: kidsums --render DIR "
    "SCRIPT";

// On false, w and h may already have been overwritten, so the caller must not go on with them.
bool parse_size(const std::string& s, int& w, int& h) {
  std::size_t x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    w = std::stoi(s.substr(0, x), &used);
    // stoi stops quietly at the first character it cannot use, so the count of characters used
    // must match the whole part. In "800x480" x is 3: the width must use 3, the height 7 - 3 - 1 =
    // 3.
    if (used != x) return false;
    h = std::stoi(s.substr(x + 1), &used);
    if (used != s.size() - x - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  // The limits themselves are allowed: 160x96 passes, 159x96 does not.
  return w >= 160 && h >= 96 && w <= 16384 && h <= 16384;
}

bool parse_seed(const std::string& s, std::uint64_t& seed) {
  // Digits only, because stoull would skip leading blanks and turn "-1" into the largest value.
  // What can still throw below is a number too large for 64 bits.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  try {
    seed = std::stoull(s);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool has_display() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;  // the user named one: let SDL try it
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset.
  return (x11 && *x11) || (wayland && *wayland);
#else
  return true;
#endif
}

}  // namespace

std::uint64_t entropy_seed() {
  std::random_device entropy;
  // One draw goes to the high 32 bits, the other to the low ones. The cast must come before the
  // shift: shifting a 32-bit value by 32 is undefined.
  return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

// Each frame is given the time the one before it took, pacing included; the first has none before
// it and gets 1/60 second. The reasons to stop are looked at only between frames, and an empty
// go_on adds none.
void run_frames(eng::Engine& engine, eng::sdl::SdlBackend& backend,
                const std::function<bool()>& go_on) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double dt = 1.0 / 60.0;
  while (!backend.done() && !engine.quit_requested() && (!go_on || go_on())) {
    engine.run_frame(dt);
    backend.pace();
    auto now = Clock::now();
    // A long stall (a dragged window, a sleeping laptop) counts as a quarter second at most;
    // the time a phone kept the app in the background not at all.
    dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
    if (backend.take_resumed()) dt = 1.0 / 60.0;
    // Moved on even when dt was replaced, so that a pause is not counted again in the next frame.
    last = now;
  }
}

std::optional<int> run_window_command(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
  if (!args.empty() && args[0] == "--render") {
    // No status means the command was not understood; main then prints the usage text and returns
    // 2.
    if (args.size() != 3) return std::nullopt;
    return run_render(args[1], args[2], out, err);
  }
  return run_play(args, err);
}

int run_play(std::vector<std::string> args, std::ostream& err) {
  app::Settings settings;
  try {
    std::filesystem::path store = eng::sdl::store_file();
    settings = app::load_settings(
        args,
        store.empty() ? std::filesystem::path() : store.parent_path() / app::kSettingsFileName,
        [&err](const std::string& line) { err << "kidsums: " << line << '\n'; });
  } catch (const app::SettingsError& e) {
    err << "kidsums: " << e.what() << '\n';
    return 2;
  }
  eng::sdl::WindowOptions options;
  options.language_code = code_of_tag;
  std::optional<std::uint64_t> seed;
  std::string record;
  // A flag with a value matches only when another argument follows, which keeps ++i in range;
  // standing last, it falls through to the branch that asks for a value. Given twice, the later
  // one counts.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--fullscreen") {
      options.fullscreen = true;
    } else if (a == "--verbose") {
      options.verbose = true;
    } else if (a == "--seed" && i + 1 < args.size()) {
      seed.emplace();
      if (!parse_seed(args[++i], *seed)) {
        err << "kidsums: --seed wants a whole number from 0 to 18446744073709551615\n";
        return 2;
      }
    } else if (a == "--size" && i + 1 < args.size()) {
      if (!parse_size(args[++i], options.width, options.height)) {
        err << "kidsums: --size wants WIDTHxHEIGHT in pixels, such as 800x480\n";
        return 2;
      }
    } else if (a == "--lang" && i + 1 < args.size()) {
      options.language = args[++i];
    } else if (a == "--record" && i + 1 < args.size()) {
      record = args[++i];
    } else if (a == "--size" || a == "--lang" || a == "--seed" || a == "--record") {
      err << "kidsums: " << a << " needs a value\n";
      return 2;
    } else {
      err << "kidsums: unknown argument " << a << " (kidsums --help lists them)\n";
      return 2;
    }
  }
  const char* timing = std::getenv("KIDSUMS_TIMING");
  // The null test comes first, since a string cannot be built from a null pointer.
  options.timing = timing && std::string(timing) == "1";

  // The word problems are read and checked once, before anything is shown.
  auto context = std::make_shared<GameContext>();
  try {
    context->banks = lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    err << "kidsums: " << e.what() << '\n';
    return 1;
  }
  if (!has_display()) {
    err << "kidsums: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)"
        << kNoDisplay << '\n';
    return 1;
  }
  std::filesystem::path store = eng::sdl::store_file();
  if (!store.empty()) options.log_file = store.parent_path() / kLogFileName;
  std::unique_ptr<eng::sdl::SdlBackend> backend;
  try {
    backend = std::make_unique<eng::sdl::SdlBackend>(options);
  } catch (const std::runtime_error& e) {
    err << "kidsums: no window (" << e.what() << ")" << kNoDisplay << '\n';
    return 1;
  }
  // Locals end in reverse order: the engine goes before the recorder it may run on, and the
  // recorder before the file and the backend it was given.
  std::ofstream record_file;
  std::unique_ptr<app::Recorder> recorder;
  if (!record.empty()) {
    record_file.open(record);
    if (!record_file) {
      err << "kidsums: cannot write the recording " << record << '\n';
      return 2;
    }
    recorder = std::make_unique<app::Recorder>(*backend, record_file);
  }
  eng::Engine engine(recorder ? static_cast<eng::Backend&>(*recorder) : *backend);
  std::uint64_t in_use = seed ? *seed : entropy_seed();
  // Seeded before the scenes are registered and the menu is loaded, so that their draws follow
  // from the seed too.
  engine.random().seed(in_use);
  engine.log("random seed " + std::to_string(in_use) + " (kidsums --seed " +
             std::to_string(in_use) + " poses the same exercises again)");
  // Made after the engine, the network goes first: its threads stop before the game they post
  // to.
  std::unique_ptr<eng::AdSdk> network = app::make_ad_network(settings, engine);
  backend->set_ads(network.get());
  // This and open_history fill the context, so both must come before it is moved into the
  // registration, which leaves the pointer null.
  app::apply(settings, *context);
  app::open_history(engine, *context, store.empty() ? store : store.parent_path());
  scenes::register_game_with(engine, std::move(context));
  // The recording gets the seed in use, given or random, before the first scene is loaded.
  if (recorder) recorder->start(in_use, scene_names::kMenu);
  engine.load_scene(scene_names::kMenu);

  run_frames(engine, *backend);
  engine.prefs().save();
  // Needs the engine alive: the recorder is found through its game context.
  app::close_history(engine);
  // Cleared before the network is destroyed, so that the backend is not left with a dangling
  // pointer.
  backend->set_ads(nullptr);
  network.reset();
  return 0;
}
