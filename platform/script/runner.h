// Runs a scenario script against an engine on a scriptable backend and writes the trace.
// A bad line stops the run with exit status 2 and "line N: ..." on the error stream.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/script/input_driver.h"
#include "platform/script/scriptable.h"
#include "platform/script/trace.h"

namespace eng {

class ScriptRunner {
 public:
  using Dump = std::function<nlohmann::json(Engine&)>;

  ScriptRunner(Engine& engine, ScriptableBackend& backend, TraceWriter& trace);

  // Game-specific dumps ("manager", "lesson"); the engine's own are built in.
  void add_dump(const std::string& name, Dump dump) { dumps_[name] = std::move(dump); }

  // Stops the run with an error once it has run that many frames (fuzzing, soak guards).
  void set_frame_limit(std::uint64_t frames) { frame_limit_ = frames; }

  // Runs every line; returns the exit status (0, or 2 after a bad line).
  int run(std::istream& script, std::ostream& errors);

 private:
  // A script command: its name, the fields it may carry besides its name, and what it does
  // with its argument (the value under its name) and the whole line.
  struct Command {
    const char* name;
    std::vector<std::string> fields;
    void (*run)(ScriptRunner& runner, const nlohmann::json& arg, const nlohmann::json& line);
  };
  // Every command, in the order the format lists them: the one list that reading a line and
  // running it both go by.
  static const std::vector<Command>& commands();

  void command(const nlohmann::json& cmd);
  Vec2 point(const nlohmann::json& v, const char* what) const;
  nlohmann::json dump_scene() const;
  nlohmann::json dump_gui() const;

  Engine& engine_;
  ScriptableBackend& backend_;
  TraceWriter& trace_;
  std::map<std::string, Dump> dumps_;
  InputDriver driver_;
  int line_ = 0;
  std::uint64_t frame_limit_ = 0;
  std::uint64_t frames_run_ = 0;
};

}  // namespace eng
