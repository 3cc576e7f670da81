// kidsums: the arithmetic trainer. Without arguments it plays in a window; --headless runs a
// scenario script and writes its trace.
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/stats.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: kidsums                   play in a window\n"
         "       kidsums --headless SCRIPT run a scenario script (\"-\": standard input)\n"
         "       kidsums --stats CLASS LANG N  shares of the kinds and bank rows of N exercises\n";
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
  if (args.empty()) {
    std::cerr << "kidsums: the window backend is not built yet; only the headless runner "
                 "exists (kidsums --headless SCRIPT)\n";
    return 1;
  }
  usage(std::cerr);
  return 2;
}
