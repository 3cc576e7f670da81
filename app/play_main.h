// The window commands of kidsums: play in a window (--size WxH, --fullscreen, --lang TAG, the
// settings flags) and draw a scenario script into pictures off screen (--render DIR SCRIPT).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs the command the arguments name; none when they name no window command.
std::optional<int> run_window_command(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err);

// Plays in a window until the game quits or the window is closed; the exit status. The
// settings flags (app/settings.h) choose the advertising network and its units.
int run_play(std::vector<std::string> args, std::ostream& err);
