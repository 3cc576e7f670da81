// kidsums: the arithmetic trainer. Without arguments it plays in a window; --headless runs a
// scenario script and writes its trace.
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#ifdef KIDSUMS_HAVE_SDL
#include "app/play_main.h"
#endif

namespace {

void usage(std::ostream& out) {
  out << "usage: kidsums [--size WxH] [--fullscreen] [--lang TAG]  play in a window\n"
         "       kidsums --headless SCRIPT     run a scenario script (\"-\": standard input)\n"
         "       kidsums --render DIR SCRIPT   the same, screenshots drawn into DIR/NAME.png\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--headless") {
    std::ios::sync_with_stdio(false);
    return run_headless(args[1], std::cin, std::cout, std::cerr);
  }
#ifdef KIDSUMS_HAVE_SDL
  if (auto status = run_window_command(args, std::cout, std::cerr)) return *status;
#endif
  if (args.empty()) {
    std::cerr << "kidsums: the window backend is not built yet; only the headless runner "
                 "exists (kidsums --headless SCRIPT)\n";
    return 1;
  }
  usage(std::cerr);
  return 2;
}
