#include "app/headless_main.h"

#include <fstream>
#include <iostream>

#include "app/dumps.h"
#include "lesson/Banks.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/runner.h"
#include "scenes/scenes.h"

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
  eng::HeadlessBackend backend;
  eng::TraceWriter trace(out);
  eng::Engine engine(backend, &trace);
  trace.set_engine(&engine);
  scenes::register_game(engine);
  eng::ScriptRunner runner(engine, backend, trace);
  add_game_dumps(runner);
  int status = runner.run(*source, err);
  out.flush();
  return status;
}
