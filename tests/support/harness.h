// A game on the headless backend for tests: an engine whose trace is kept, with helpers to
// run frames, tap points and read the trace back.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/script/input_driver.h"
#include "platform/script/trace.h"

namespace testing_support {

struct Harness {
  eng::HeadlessBackend backend;
  std::ostringstream out;
  eng::TraceWriter trace{out};
  eng::Engine engine{backend, &trace};
  eng::InputDriver driver{engine, backend};
  eng::Input& input = driver.input;
  double& dt = driver.dt;

  Harness() { trace.set_engine(&engine); }

  void frame() { driver.frame(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames for that many seconds of real time.
  void wait(double seconds) {
    double until = engine.time().realtime + seconds - 1e-9;
    while (engine.time().realtime < until) frame();
  }
  void pointer_at(eng::Vec2 world) { driver.pointer_to(world); }
  void press(eng::Vec2 world) { driver.press(world); }
  void move(eng::Vec2 world) { driver.move(world); }
  void release(eng::Vec2 world) { driver.release(world); }
  void touch(eng::TouchPhase phase, eng::Vec2 world) { driver.touch(phase, world); }
  void tap(eng::Vec2 world) { driver.tap(world); }
  void tap_object(const std::string& object) {
    eng::GameObject* o = engine.find(object);
    ASSERT_NE(o, nullptr) << "no object " << object;
    tap(eng::Vec2{o->position().x, o->position().y});
  }

  // Every trace event so far, optionally only those of one kind.
  std::vector<nlohmann::json> events(const std::string& ev = "") const {
    std::vector<nlohmann::json> all;
    std::istringstream in(out.str());
    std::string line;
    while (std::getline(in, line)) {
      auto j = nlohmann::json::parse(line);
      if (ev.empty() || j["ev"] == ev) all.push_back(j);
    }
    return all;
  }
  // One text field of every trace event of a kind, in order: fields("sound", "clip") are the
  // clips played.
  std::vector<std::string> fields(const std::string& ev, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& e : events(ev)) values.push_back(e[field]);
    return values;
  }
  std::vector<std::string> logs() const { return fields("log", "text"); }
  void clear_trace() {
    out.str("");
    out.clear();
  }
};

}  // namespace testing_support
