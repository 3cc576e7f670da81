// kidsums: the arithmetic trainer. Without arguments it plays in a window; --headless runs a
// scenario script and writes its trace; --render draws one into pictures; --stats prints the
// shares of the exercises the lesson draws.
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/settings.h"
#include "app/stats.h"
#ifdef KIDSUMS_HAVE_SDL
#include "app/history.h"
#include "app/play_main.h"
#include "platform/sdl/system.h"

using namespace kidsums;
#endif

namespace {

// One line of the usage text: the flag with its operands, and what it does. Every flag the
// program takes has its line here (or in the settings' own list); a test holds the parsers to it.
struct OptionLine {
  const char* flag;
  const char* text;
};

// The commands: the first argument names one; without any the game plays in a window.
constexpr OptionLine kCommands[] = {
    {"--headless SCRIPT", "run a scenario script, its trace on standard output (\"-\": stdin)"},
    {"--render DIR SCRIPT", "the same, each screenshot drawn off screen into DIR/NAME.png"},
    {"--stats CLASS LANG N", "shares of the kinds and bank rows of N exercises"},
    {"--export-history FILE.csv", "every recorded answer and timed run as CSV"},
    {"--help, -h", "this text"},
    {"--version", "the program's name and version"},
};

// The options of play in a window.
constexpr OptionLine kWindowOptions[] = {
    {"--size WxH", "the window's size in pixels (default 800x480)"},
    {"--fullscreen", "fill the screen"},
    {"--lang TAG", "the display language as a locale tag (de, ar-EG, zh-CN ...)"},
    {"--seed N", "pose the exercises of an earlier run (its log names the seed)"},
    {"--verbose", "print the log on the terminal too"},
    {"--record FILE", "write the game as a script that --headless replays"},
};

void print_lines(std::ostream& out, const OptionLine* begin, const OptionLine* end) {
  for (const OptionLine* line = begin; line != end; ++line)
    out << "  " << std::left << std::setw(26) << line->flag << ' ' << line->text << '\n';
}

void usage(std::ostream& out) {
  out << "usage: kidsums [OPTION]...   play in a window\n"
         "       kidsums COMMAND\n"
         "commands:\n";
  print_lines(out, std::begin(kCommands), std::end(kCommands));
  out << "options:\n";
  print_lines(out, std::begin(kWindowOptions), std::end(kWindowOptions));
  out << app::kSettingsUsage;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--headless") {
    std::ios::sync_with_stdio(false);
    return run_headless(args[1], std::cin, std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "--stats")
    return run_stats({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    usage(std::cout);
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << "kidsums " << KIDSUMS_VERSION << '\n';
    return 0;
  }
#ifdef KIDSUMS_HAVE_SDL
  if (args.size() == 2 && args[0] == "--export-history") {
    std::filesystem::path store = eng::sdl::store_file();
    return app::export_history(store.empty() ? store : store.parent_path(), args[1], std::cout,
                               std::cerr);
  }
  if (auto status = run_window_command(args, std::cout, std::cerr)) return *status;
#else
  if (args.empty()) {
    std::cerr << "kidsums: this build has no window backend; only the headless runner "
                 "(kidsums --headless SCRIPT)\n";
    return 1;
  }
#endif
  usage(std::cerr);
  return 2;
}
