// What a backend gives the engine: the system, input, sound, drawing, storage, advertising.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/wall_clock.h"

namespace eng {

class AdSdk;
class Engine;
class StoreStorage;

enum class ResourceKind { Template, Sound, Picture, Object, Scene };
const char* to_string(ResourceKind kind);

class Backend {
 public:
  virtual ~Backend() = default;
  // Called once by the engine that runs on this backend.
  virtual void attach(Engine& /*engine*/) {}

  // The device's system language as a locale tag ("de-DE", "zh_Hans", "und").
  virtual std::string system_language() = 0;
  // The running platform as SDL names it ("Linux", "Android", ...).
  virtual std::string platform_name() = 0;
  virtual int screen_width() = 0;
  virtual int screen_height() = 0;
  // The date and time now, for the answer record.
  virtual WallTime wall_clock() { return system_wall_time(); }

  // Whether a sound or picture exists among the app's resources.
  virtual bool resource_exists(ResourceKind kind, const std::string& path) = 0;
  virtual void play_sound(const std::string& path, Vec3 at) = 0;
  // Plays clips as one voice, each starting where the one before ends, in place of the
  // sequence playing now; stop ends it.
  virtual void play_sound_sequence(const std::vector<std::string>& paths, Vec3 at) = 0;
  virtual void stop_sound_sequence() = 0;
  // How long a voice clip lasts in seconds; 0 when unknown.
  virtual double clip_seconds(const std::string& path) = 0;
  virtual void open_url(const std::string& url) = 0;
  virtual void quit() = 0;

  // Fills the input of the frame that starts now.
  virtual void sample_input(Input& input) = 0;
  // While on, the system's text input (an on-screen keyboard, an input method) delivers typed
  // text in the input; off, keys type nothing.
  virtual void set_text_input(bool /*on*/) {}
  // Shows the frame that has just run.
  virtual void draw(const Engine& /*engine*/) {}

  virtual AdSdk& ads() = 0;
  virtual std::unique_ptr<StoreStorage> make_storage() = 0;
  virtual void log(const std::string& /*text*/) {}
};

}  // namespace eng
