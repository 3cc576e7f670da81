/*
 * Runs one scenario script on a backend that draws off screen, and folds a failing script and a
 * picture that could not be written into one exit status.
 */
#include "app/render_main.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/headless_game.h"
#include "platform/sdl/render_backend.h"
#include "state/display_language.h"

using namespace kidsums;

int run_render(const std::string& dir, const std::string& script, std::ostream& out,
               std::ostream& err) {
  ScriptSource source;
  open_script(script, std::cin, err, source);
  if (!source.in) return source.status;
  std::unique_ptr<eng::sdl::SdlRenderBackend> backend;
  try {
    backend = std::make_unique<eng::sdl::SdlRenderBackend>(dir, code_of_tag);
  } catch (const std::runtime_error& e) {
    err << "kidsums: cannot render: " << e.what() << '\n';
    return 1;
  }
  ScriptedGame game(*backend, out, source.context);
  int status = game.runner.run(*source.in, err);
  out.flush();
  for (const std::string& failure : backend->write_failures())
    err << "kidsums: " << failure << '\n';
  // A failing script keeps its own status; a run that ended in 0 becomes 1 when a picture was
  // lost.
  return status == 0 && !backend->write_failures().empty() ? 1 : status;
}
