// The window commands of kidsums: play in a window (--size WxH, --fullscreen, --lang TAG,
// --seed N, --verbose, --record FILE, the settings flags) and draw a scenario script into pictures
// off screen
// (--render DIR SCRIPT).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs the command the arguments name; none when they name no window command.
std::optional<int> run_window_command(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err);

// The window program's log, in the user's data folder beside the store.
inline constexpr const char* kLogFileName = "kidsums.log";

namespace eng {
class Engine;
namespace sdl {
class SdlBackend;
}
}  // namespace eng

// The window's frame loop: frames at the screen's pace until the game quits, the window is
// closed, or go_on (when given) says no more.
void run_frames(eng::Engine& engine, eng::sdl::SdlBackend& backend,
                const std::function<bool()>& go_on = {});

// A seed from the system's entropy: every launch of the window poses other exercises.
std::uint64_t entropy_seed();

// Plays in a window until the game quits or the window is closed; the exit status. The
// settings flags (app/settings.h) choose the advertising network and its units.
int run_play(std::vector<std::string> args, std::ostream& err);
