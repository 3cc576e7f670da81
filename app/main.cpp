// kidsums: the arithmetic trainer. Without arguments it plays in a window; --headless runs a
// scenario script and writes its trace; --render draws one into pictures; --stats prints the
// shares of the exercises the lesson draws.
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

void usage(std::ostream& out) {
  out << "usage: kidsums [--size WxH] [--fullscreen] [--lang TAG] [--seed N] [--verbose] "
         "[--record FILE] [SETTINGS]\n"
         "                                     play in a window; --seed N poses the exercises of\n"
         "                                     an earlier run (its log names the seed), --verbose\n"
         "                                     prints the log on the terminal too, --record FILE\n"
         "                                     writes the game as a script that --headless "
         "replays\n"
         "       kidsums --headless SCRIPT     run a scenario script (\"-\": standard input)\n"
         "       kidsums --render DIR SCRIPT   the same, screenshots drawn into DIR/NAME.png\n"
         "       kidsums --stats CLASS LANG N  shares of the kinds and bank rows of N exercises\n"
         "       kidsums --export-history FILE.csv\n"
         "                                     every recorded answer as CSV\n"
         "SETTINGS:\n"
      << app::kSettingsUsage;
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
