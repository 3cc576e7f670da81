// The engine: objects, scenes, templates, the frame loop, time, delayed routines, the 2D point
// query, the main camera, and the services the game calls (store, GUI, random, system, log).
//
// Frame order: events queued from other threads; input, and the app events that came with it
// (the input is taken whole by an overlay while one is shown); set-up of behaviours that have not
// had it; UI button clicks; every-frame calls (objects in creation order, behaviours in their
// order); pointer-release calls; due routines in the order they were started; the GUI pass; objects
// destroyed in this frame go; a pending scene load; drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/backend.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/observer.h"
#include "platform/overlay.h"
#include "platform/random.h"
#include "platform/store.h"

namespace eng {

struct Time {
  double delta_time = 0;  // game time of the frame: real duration × time_scale
  double real_delta = 0;  // real duration of the frame
  double time_scale = 1;
  double time = 0;      // game seconds so far
  double realtime = 0;  // real seconds so far
  std::uint64_t frame_count = 0;
};

// What the game keeps for one engine (its loaded data, its settings, its singletons' slots):
// the game defines it, the app builds it once and hands it to the engine, which keeps it as
// long as itself.
class Context {
 public:
  virtual ~Context() = default;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;
  using TemplateFactory = std::function<void(GameObject&)>;

  Engine(Backend& backend, Observer* observer = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game runs in: the one running a frame or a scene load, else the newest
  // engine alive. Several engines may live in one program, each with its own context.
  static Engine& current();

  // The game's context; null until the game hands one over.
  Context* context() const { return context_.get(); }
  void set_context(std::shared_ptr<Context> context) { context_ = std::move(context); }

  // --- scenes and templates
  void register_scene(const std::string& name, SceneBuilder builder);
  void register_template(const std::string& path, TemplateFactory factory);
  bool has_scene(const std::string& name) const { return scenes_.count(name) != 0; }
  std::vector<std::string> scene_names() const;
  // Asks for a scene load at the end of this frame; the first request of a frame wins.
  // Outside a frame the load happens at once.
  void load_scene(const std::string& name);
  const std::string& scene_name() const { return scene_name_; }

  // --- objects
  // A new empty object, created at once (behaviours added to it run their creation at once).
  GameObject& create_object(const std::string& name, Vec3 at = {});
  // An object made from a template at a position, created before this returns; null (with a
  // log line and a missing report) when the template is absent.
  GameObject* instantiate(const std::string& path, Vec3 at);
  // The object goes at the end of this frame (destruction calls run then).
  void destroy(GameObject& object);
  // The first active object of that name in creation order, kept objects included.
  GameObject* find(const std::string& name) const;
  // Every active object of that name, in creation order.
  std::vector<GameObject*> find_all(const std::string& name) const;
  // The live object with that id (GameObject::id), or null once it is destroyed.
  GameObject* find_by_id(std::uint64_t id) const;
  // Every live object in creation order.
  std::vector<GameObject*> objects() const;
  // Calls fn(const GameObject&) on the same objects in the same order, without making a
  // list of them: for the drawing of every frame.
  template <class Fn>
  void for_each_object(Fn&& fn) const {
    for (const auto& o : objects_) fn(static_cast<const GameObject&>(*o));
  }

  // --- resources
  bool resource_exists(ResourceKind kind, const std::string& path);
  void set_missing(const std::set<std::string>& paths) { missing_ = paths; }
  void add_missing(const std::string& path) { missing_.insert(path); }
  // Writes a log line and reports that something asked for was absent.
  void report_missing(ResourceKind kind, const std::string& path);
  // Plays a voice clip once at a world point; false (reported missing) when absent.
  bool play_clip_at_point(const std::string& clip, Vec3 at);
  // Plays clips one after another as one voice, each starting when the one before ends; the
  // absent ones are reported missing and left out. Each clip is reported as played in the
  // first frame that starts after its own start. A new sequence replaces the one playing; a
  // scene load ends it, as it ends what the scene was saying.
  void play_clip_sequence(const std::vector<std::string>& clips, Vec3 at);
  void stop_clip_sequence();
  // How long a voice clip lasts in seconds (0 when unknown or absent).
  double clip_seconds(const std::string& clip) {
    return missing_.count(clip) ? 0 : backend_.clip_seconds(clip);
  }

  // --- camera and the 2D point query
  GameObject* main_camera() const;
  // Scenes are laid out for an 800x480 screen. A wider screen shows more at the sides; on a
  // narrower one the camera sees more above and below, so that the width of the layout fits.
  Vec3 screen_to_world_point(Vec3 screen) const;  // z of screen is the depth from the camera
  Vec3 world_to_screen_point(Vec3 world) const;
  // Half the height of what the main camera shows, in world units.
  float view_half_height() const;
  // The object whose 2D collider holds the world point (the nearest to the camera, then the
  // newest), or null.
  GameObject* overlap_point(Vec2 world) const;
  // A retained UI rectangle in screen pixels (origin top-left).
  Rect ui_rect(const UiRect& r) const;
  // Screen pixels per pixel of the 800x480 layout: the largest scale at which it fits.
  float ui_scale() const;

  // --- frame loop
  void run_frame(double real_dt);
  // Clicks the UI button of the object in the next frame, right after input is sampled.
  void click_in_next_frame(const GameObject& object) { pending_clicks_.push_back(object.id()); }
  bool in_frame() const { return in_frame_; }

  // --- the app's life on a phone (the app events of a frame's input)
  // Going to the background or told memory is low, the engine saves the store and tells its
  // listeners (the game saves what else it keeps); from the frame after going to the background
  // until the one that brings it back, game time stands still.
  using AppListener = std::function<void(AppEvent)>;
  // Returns an id for remove_app_listener.
  int add_app_listener(AppListener listener);
  void remove_app_listener(int id);
  bool in_background() const { return in_background_; }

  // --- the overlay layer above every scene
  // Shows it from the next frame on, in place of one shown already.
  void show_overlay(Overlay overlay);
  // Closes the one shown without calling its close action.
  void close_overlay() { overlay_.reset(); }
  const Overlay* overlay() const { return overlay_ ? &*overlay_ : nullptr; }
  bool quit_requested() const { return quit_requested_; }

  // --- services
  const Time& time() const { return time_; }
  void set_time_scale(double scale) { time_.time_scale = scale; }
  const Input& input() const { return input_; }
  Random& random() { return random_; }
  Prefs& prefs() { return *prefs_; }
  Gui& gui() { return gui_; }
  const Gui& gui() const { return gui_; }
  // A GUI skin by name; skins outlive scenes.
  GUISkin& skin(const std::string& name);
  AdSdk& ads() { return backend_.ads(); }
  MainThreadQueue& main_thread() { return main_thread_; }
  Backend& backend() { return backend_; }
  Observer& observer() { return *observer_; }
  void set_observer(Observer* observer);

  void log(const std::string& text);
  std::string system_language() { return backend_.system_language(); }
  std::string platform_name() { return backend_.platform_name(); }
  int screen_width() const { return backend_.screen_width(); }
  int screen_height() const { return backend_.screen_height(); }
  void quit();
  void open_url(const std::string& url);
  // Asks the system for typed text (Input::text) while a text field is open.
  void set_text_input(bool on) { backend_.set_text_input(on); }

  // Used by Behaviour.
  void start_routine(Behaviour& owner, double seconds, Clock clock, std::function<void()> act);
  void behaviour_enabled(Behaviour& b, bool on);
  void behaviour_added(GameObject& object, Behaviour& b);
  void object_renamed(const std::string& from, const std::string& to);
  void object_hidden(const std::string& name);

 private:
  struct Routine {
    Behaviour* owner;
    double due;
    Clock clock;
    std::function<void()> act;
  };

  GameObject& new_object(const std::string& name, Vec3 at);
  void create(GameObject& object);  // runs creation of its enabled behaviours
  void awake(Behaviour& b);
  void destroy_now(GameObject& object);  // destruction calls, routines end
  void remove_destroyed();
  void load_now(const std::string& name);
  void run_setups();
  void report_started_clips();
  void run_routines();
  void overlay_input();
  void app_event(AppEvent event);
  template <class Fn>
  void for_each_running(Fn fn);

  Backend& backend_;
  Observer null_observer_;
  Observer* observer_;
  Random random_;
  std::unique_ptr<Prefs> prefs_;
  Gui gui_;
  std::map<std::string, std::unique_ptr<GUISkin>> skins_;
  MainThreadQueue main_thread_;
  Time time_;
  Input input_;
  // Before the objects, so that it outlives them: their destruction may still reach it.
  std::shared_ptr<Context> context_;

  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, TemplateFactory> templates_;
  std::set<std::string> missing_;
  std::string scene_name_;
  std::string pending_scene_;
  bool scene_requested_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t next_id_ = 1;
  int building_ = 0;  // > 0 while scene data or a template factory sets objects up
  std::vector<GameObject*> built_;
  std::vector<Routine> routines_;
  std::vector<std::uint64_t> pending_clicks_;
  // The clips of the playing sequence still to start, with their real start times.
  struct QueuedClip {
    double starts;
    std::string clip;
  };
  std::vector<QueuedClip> sequence_;
  Vec3 sequence_at_;
  std::optional<Overlay> overlay_;
  std::uint64_t press_target_ = 0;  // the object whose collider the press began on
  bool in_frame_ = false;
  bool quit_requested_ = false;
  bool in_background_ = false;
  std::vector<std::pair<int, AppListener>> app_listeners_;
  int next_listener_ = 1;
};

}  // namespace eng
