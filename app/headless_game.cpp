/*
 * Wires up a scripted game and opens the script that is to drive it. The trace exists before the
 * engine that takes its address, so it is told of the engine only in the constructor's body, ahead
 * of the registration of scenes and dumps. open_script checks the banks first and sets the stream
 * only on success.
 */
#include "app/headless_game.h"

#include <filesystem>

#include "app/dumps.h"
#include "lesson/word_banks.h"
#include "scenes/scenes.h"

using namespace kidsums;

ScriptedGame::ScriptedGame(eng::ScriptableBackend& backend, std::ostream& trace_out,
                           std::shared_ptr<GameContext> context)
    : trace(trace_out), engine(backend, &trace), runner(engine, backend, trace) {
  trace.set_engine(&engine);
  if (context)
    scenes::register_game_with(engine, std::move(context));
  else
    scenes::register_game(engine);
  add_game_dumps(runner);
}

void open_script(const std::string& script, std::istream& standard_input, std::ostream& err,
                 ScriptSource& source) {
  try {
    source.context->banks = lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    err << "kidsums: " << e.what() << '\n';
    source.status = 1;
    return;
  }
  if (script == "-") {
    source.in = &standard_input;
    return;
  }
  // With ec given, a missing path does not throw here; it counts as no folder and fails at the
  // open below.
  std::error_code ec;
  // A folder opens as a stream that ends at once: it would run as an empty script.
  if (std::filesystem::is_directory(script, ec)) {
    err << "kidsums: cannot read script " << script << ": it is a folder\n";
    source.status = 2;
    return;
  }
  source.file.open(script);
  if (!source.file) {
    err << "kidsums: cannot open script " << script << '\n';
    source.status = 2;
    return;
  }
  source.in = &source.file;
}
