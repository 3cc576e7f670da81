// The game on the headless backend, with its trace writer and script runner set up: what
// `kidsums --headless`, the fuzzers and the runner tests all drive.
#pragma once

#include <ostream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/runner.h"
#include "platform/headless/trace.h"

struct HeadlessGame {
  explicit HeadlessGame(std::ostream& trace_out);

  eng::HeadlessBackend backend;
  eng::TraceWriter trace;
  eng::Engine engine;
  eng::ScriptRunner runner;
};
