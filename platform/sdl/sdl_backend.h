// The desktop backend: a resizable window drawn with an SDL renderer (vsync, with a frame cap
// as fallback), mouse, touch and back-key input, voices, the store in the user's data folder,
// a phone's app events (sound pauses and nothing is drawn while the app is in the background),
// log lines on standard error. A frame that shows what the last one showed, with no input
// in between, is not presented, and the loop then sleeps until an event or 100 ms, so an idle
// screen costs almost nothing. With the software renderer a frame repaints and sends to the
// window only the rectangles where it differs from the last. The engine's diagnostic lines go to
// the log file (and to the terminal only when verbose); the backend's own troubles (no sound, no
// data folder) go to both.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/none_ads.h"
#include "platform/backend.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/log_file.h"
#include "platform/sdl/painter.h"

namespace eng::sdl {

struct WindowOptions {
  int width = 800, height = 480;
  bool fullscreen = false;
  std::string language;  // a locale tag; empty: the user's preferred locale
  // The display language's code for a locale tag; none: every text and voice is English.
  LangCodeOf language_code;
  // Prints the moment of the first shown frame to standard error.
  bool timing = false;
  // The engine's log lines on standard error too.
  bool verbose = false;
  // Where the log is written; empty: nowhere.
  std::filesystem::path log_file;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class SdlBackend : public Backend {
 public:
  // Opens the window; throws std::runtime_error saying why when it cannot.
  explicit SdlBackend(const WindowOptions& options);
  ~SdlBackend() override;

  void attach(Engine& engine) override;
  std::string system_language() override;
  std::string platform_name() override { return SDL_GetPlatform(); }
  int screen_width() override { return width_; }
  int screen_height() override { return height_; }
  bool resource_exists(ResourceKind kind, const std::string& path) override;
  void play_sound(const std::string& path, Vec3 at) override;
  void play_sound_sequence(const std::vector<std::string>& paths, Vec3 at) override;
  void stop_sound_sequence() override { audio_->stop_sequence(); }
  double clip_seconds(const std::string& path) override;
  void open_url(const std::string& url) override;
  void quit() override { quit_ = true; }
  void sample_input(Input& input) override;
  void set_text_input(bool on) override;
  void draw(const Engine& engine) override;
  AdSdk& ads() override { return ads_ ? *ads_ : *own_ads_; }
  // The advertising network the game uses from now on; null: one that never fills.
  void set_ads(AdSdk* ads) { ads_ = ads; }
  std::unique_ptr<StoreStorage> make_storage() override;
  void log(const std::string& text) override;
  // What a person at the terminal should read: printed, and written to the log.
  void notice(const std::string& text);

  // The window was closed (or the program told to end) or the game quit.
  bool done() const { return quit_ || closed_; }
  // Frames presented so far, and what the last one showed.
  int presents() const { return presents_; }
  const DrawList& shown() const { return shown_; }
  // Waits after a frame: for the next event or 100 ms when it showed nothing new, else
  // until the frame's time at 60 frames a second is up.
  void pace();
  // Whether the app came back from the background since the last call: the time away is no
  // frame's duration.
  bool take_resumed() { return std::exchange(resumed_, false); }

 private:
  void handle(const SDL_Event& e);
  void update_size();
  // The software renderer draws on the window's own surface, so that a frame updates only
  // the rectangles that changed; the surface, and with it the renderer, is made anew when
  // the window's size changes.
  void make_software_renderer();
  LangCode lang_code() const;

  WindowOptions options_;
  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool on_surface_ = false;       // renderer_ draws on the window's surface
  std::vector<SDL_Rect> damage_;  // what the last frame changed, kept for its storage
  Assets assets_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<NoneAdNetwork> own_ads_;
  AdSdk* ads_ = nullptr;
  InputMap input_;
  std::unique_ptr<LogFile> log_;
  // The list on the screen, and the one the next frame is built into; the two swap when a
  // frame is presented, and each keeps its storage.
  DrawList shown_, next_;
  std::string locale_;
  int width_ = 800, height_ = 480;
  bool input_arrived_ = false;
  bool dirty_ = true;  // the window needs drawing whatever the list says
  bool idle_ = false;
  int presents_ = 0;
  bool quit_ = false, closed_ = false;
  std::vector<AppEvent> app_events_;  // for the next frame's input
  bool background_ = false, resumed_ = false;
  std::chrono::steady_clock::time_point frame_start_ = std::chrono::steady_clock::now();
};

}  // namespace eng::sdl
