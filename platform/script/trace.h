// Writes what the engine reports as trace lines: one JSON object per line, each with the
// frames run so far, the real seconds so far and the event name.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/observer.h"

namespace eng {

class Engine;

// A float as the shortest decimal that reads back as the same 32-bit value.
nlohmann::json json_float(float f);
nlohmann::json json_vec(Vec3 v);

class TraceWriter : public Observer {
 public:
  explicit TraceWriter(std::ostream& out) : out_(out) {}
  void set_engine(const Engine* engine) { engine_ = engine; }
  void write(const std::string& ev, nlohmann::json fields);

  void scene_loaded(const std::string& name) override;
  void log(const std::string& text) override;
  void draw(float lo, float hi, float value) override;
  void created(const std::string& name, const std::string& tmpl, Vec3 at) override;
  void renamed(const std::string& from, const std::string& to) override;
  void destroyed(const std::string& name) override;
  void hidden(const std::string& name) override;
  void enabled(const std::string& object, const std::string& behaviour, bool on) override;
  void added(const std::string& object, const std::string& behaviour) override;
  void sound(const std::string& clip, Vec3 at) override;
  void missing(const std::string& kind, const std::string& path) override;
  void text(const std::string& object, const std::string& text, int size) override;
  void picture(const std::string& object, const std::string& picture) override;
  void pref(const std::string& key, int value) override;
  void saved() override;
  void url(const std::string& url) override;
  void quit() override;
  void ad(const AdCall& call) override;
  void app(const std::string& event) override;

 private:
  std::ostream& out_;
  const Engine* engine_ = nullptr;
};

}  // namespace eng
