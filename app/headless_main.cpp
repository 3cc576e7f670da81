#include "app/headless_main.h"

#include <fstream>
#include <iostream>

#include "app/headless_game.h"
#include "lesson/Banks.h"

int run_headless(const std::string& script, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  try {
    lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    err << "kidsums: " << e.what() << '\n';
    return 1;
  }
  std::ifstream file;
  std::istream* source = &in;
  if (script != "-") {
    file.open(script);
    if (!file) {
      err << "kidsums: cannot open script " << script << '\n';
      return 2;
    }
    source = &file;
  }
  HeadlessGame game(out);
  int status = game.runner.run(*source, err);
  out.flush();
  return status;
}
