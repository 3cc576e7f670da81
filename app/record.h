// kidsums --record FILE: what happens in the window, written as a scenario script that
// `kidsums --headless FILE` replays to the same scenes and answers. The recorder stands
// between the engine and the window's backend: it writes the seed, the language, the platform,
// the screen size, the store as the game found it and the first scene, and then, frame by
// frame, each frame's duration, the advertising events it handled and its input as the
// script's own actions (touch, press, move, release, key, frames). A frame whose input no
// action gives exactly is written as a plain frame after a comment line that says so.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/engine.h"

namespace app {

class Recorder : public eng::Backend {
 public:
  // Records what the game does on the window's backend; lines go to out as they happen.
  Recorder(eng::Backend& window, std::ostream& out);
  ~Recorder() override;

  // Writes the start of the script: call it once the engine is made and seeded, just before
  // the first scene loads.
  void start(std::uint64_t seed, const std::string& first_scene);

  void attach(eng::Engine& engine) override;
  std::string system_language() override { return window_.system_language(); }
  std::string platform_name() override { return window_.platform_name(); }
  int screen_width() override { return window_.screen_width(); }
  int screen_height() override { return window_.screen_height(); }
  bool resource_exists(eng::ResourceKind kind, const std::string& path) override {
    return window_.resource_exists(kind, path);
  }
  void play_sound(const std::string& path, eng::Vec3 at) override { window_.play_sound(path, at); }
  void play_sound_sequence(const std::vector<std::string>& paths, eng::Vec3 at) override {
    window_.play_sound_sequence(paths, at);
  }
  void stop_sound_sequence() override { window_.stop_sound_sequence(); }
  double clip_seconds(const std::string& path) override { return window_.clip_seconds(path); }
  void open_url(const std::string& url) override { window_.open_url(url); }
  void quit() override { window_.quit(); }
  void sample_input(eng::Input& input) override;
  void set_text_input(bool on) override { window_.set_text_input(on); }
  void draw(const eng::Engine& engine) override { window_.draw(engine); }
  eng::AdSdk& ads() override;
  std::unique_ptr<eng::StoreStorage> make_storage() override { return window_.make_storage(); }
  void log(const std::string& text) override { window_.log(text); }

 private:
  class Ads;
  void write(const nlohmann::json& line);
  // A comment line in the script, with the frame it belongs to.
  void comment(const std::string& text);
  void flush_frames();
  // The script line for a frame whose game saw this input, or null when none gives it.
  nlohmann::json action_for(const eng::Input& seen);

  eng::Backend& window_;
  std::ostream& out_;
  eng::Engine* engine_ = nullptr;
  std::unique_ptr<Ads> ads_;
  // The input the replay's driver holds, as the lines written so far leave it.
  eng::Input script_;
  double dt_ = 1.0 / 60.0;  // the replay's frame duration
  std::string language_;
  int width_ = 0, height_ = 0;
  long pending_frames_ = 0;
};

}  // namespace app
