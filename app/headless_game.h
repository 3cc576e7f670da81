// The game driven by a scenario script: its trace writer, engine and script runner on a
// backend that scripts can drive. HeadlessGame is the same on a headless backend of its own:
// what `kidsums --headless`, the fuzzers and the runner tests all drive.
#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/script/runner.h"
#include "platform/script/trace.h"
#include "state/game_context.h"

struct ScriptedGame {
  // context: the game's shared state, built by the app; none: an empty one.
  ScriptedGame(eng::ScriptableBackend& backend, std::ostream& trace_out,
               std::shared_ptr<kidsums::GameContext> context = nullptr);

  eng::TraceWriter trace;
  eng::Engine engine;
  eng::ScriptRunner runner;
};

namespace detail {
struct OwnHeadlessBackend {
  eng::HeadlessBackend backend;
};
}  // namespace detail

// The backend is a base so that it is made before the game that runs on it.
struct HeadlessGame : detail::OwnHeadlessBackend, ScriptedGame {
  explicit HeadlessGame(std::ostream& trace_out,
                        std::shared_ptr<kidsums::GameContext> context = nullptr)
      : ScriptedGame(backend, trace_out, std::move(context)) {}
};

// Where a script is read from, with the word problems loaded and checked into the context of
// the game that runs it: the file, or standard input for "-". When something is wrong, `in`
// is null and `status` is the exit status, the reason written to err.
struct ScriptSource {
  std::ifstream file;
  std::istream* in = nullptr;
  int status = 0;
  std::shared_ptr<kidsums::GameContext> context = std::make_shared<kidsums::GameContext>();
};
void open_script(const std::string& script, std::istream& standard_input, std::ostream& err,
                 ScriptSource& source);
