#include "app/headless_game.h"

#include "app/dumps.h"
#include "scenes/scenes.h"

HeadlessGame::HeadlessGame(std::ostream& trace_out)
    : trace(trace_out), engine(backend, &trace), runner(engine, backend, trace) {
  trace.set_engine(&engine);
  scenes::register_game(engine);
  add_game_dumps(runner);
}
