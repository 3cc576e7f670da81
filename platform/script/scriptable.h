// A backend that a scenario script can drive: the headless backend, and the window backend
// when it renders a script off screen. It keeps what a script sets (language, platform,
// screen size, the next frame's input), the scripted advertising network and a store in
// memory; each backend adds what it does with resources, sounds and screenshots.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/ads/scripted_ads.h"
#include "platform/backend.h"
#include "platform/input.h"

namespace eng {

class ScriptableBackend : public Backend {
 public:
  void attach(Engine& engine) override;
  std::string system_language() override { return language_; }
  std::string platform_name() override { return platform_; }
  int screen_width() override { return width_; }
  int screen_height() override { return height_; }
  void play_sound(const std::string&, Vec3) override {}
  void play_sound_sequence(const std::vector<std::string>&, Vec3) override {}
  void stop_sound_sequence() override {}
  // The length of the shared clip assets/<path>.ogg of the data folder: what a window would
  // play for a clip that no language has a recording of its own of.
  double clip_seconds(const std::string& path) override;
  void open_url(const std::string&) override {}
  void quit() override {}
  // The input the script set; what happens in one frame only does not carry over.
  void sample_input(Input& input) override;
  AdSdk& ads() override { return ads_; }
  std::unique_ptr<StoreStorage> make_storage() override;
  // The clock a script set, advanced by the real time of the frames run since; local time is
  // UTC. Until a script sets it, the system's clock at the start.
  WallTime wall_clock() override;
  void set_wall_clock(std::int64_t utc_ms);

  void set_language(const std::string& tag) { language_ = tag; }
  void set_platform(const std::string& name) { platform_ = name; }
  void set_screen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // The input of the next frame.
  void set_next_input(const Input& input) { next_ = input; }
  ScriptedAdNetwork& scripted_ads() { return ads_; }
  // Writes what the screen shows to NAME.png; returns the file written, or "" when this
  // backend draws nothing.
  virtual std::string screenshot(const std::string& name) = 0;

 protected:
  const std::string& language() const { return language_; }

 private:
  std::string language_ = "en-US";
  std::string platform_ = "Linux";
  int width_ = 800, height_ = 480;
  Input next_;
  ScriptedAdNetwork ads_;
  Engine* engine_ = nullptr;
  std::int64_t clock_ms_ = system_wall_time().utc_ms;
  double clock_set_at_ = 0;                     // the engine's real time when the clock was set
  std::map<std::string, double> clip_seconds_;  // read once per clip
};

}  // namespace eng
