#include "app/render_main.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/dumps.h"
#include "lesson/Banks.h"
#include "platform/headless/runner.h"
#include "platform/sdl/render_backend.h"
#include "scenes/scenes.h"

int run_render(const std::string& dir, const std::string& script, std::ostream& out,
               std::ostream& err) {
  std::ifstream file;
  std::istream* source = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      err << "kidsums: cannot open script " << script << '\n';
      return 2;
    }
    source = &file;
  }
  try {
    lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    err << "kidsums: " << e.what() << '\n';
    return 1;
  }
  std::unique_ptr<eng::sdl::SdlRenderBackend> backend;
  try {
    backend = std::make_unique<eng::sdl::SdlRenderBackend>(dir);
  } catch (const std::runtime_error& e) {
    err << "kidsums: cannot render: " << e.what() << '\n';
    return 1;
  }
  eng::TraceWriter trace(out);
  eng::Engine engine(*backend, &trace);
  trace.set_engine(&engine);
  scenes::register_game(engine);
  eng::ScriptRunner runner(engine, *backend, trace);
  add_game_dumps(runner);
  int status = runner.run(*source, err);
  out.flush();
  return status;
}
