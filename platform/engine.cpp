/*
 * Runs game objects through their life and drives each frame. An object is built, created (awake),
 * set up in its first frame (start), then called every frame until it is marked and removed.
 * run_frame advances the clocks first, then takes input, calls the behaviours, runs due routines
 * and the GUI pass, and only then removes objects, loads a requested scene and draws. While
 * in_frame_ is set, destruction and scene loads are put off, because the loops still hold pointers
 * into objects_. What happens is also reported to the observer, while sound, input and drawing go
 * through the backend.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
// The engines alive, oldest first, and the one whose frame or scene load is running.
std::vector<Engine*> g_alive;
Engine* g_running = nullptr;

// Makes an engine the current one while it runs game code, and puts the last one back after.
class Running {
 public:
  // Keeps the engine that was current before, so scopes can nest: load_now opens one inside
  // run_frame's, and closing it leaves the frame's engine current.
  explicit Running(Engine* e) : was_(g_running) { g_running = e; }
  ~Running() { g_running = was_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  Engine* was_;
};
// Lets a routine act in the frame its time falls on despite rounding: ten frames of 0.1 s sum to
// just under 1, which must still reach a due time of 1.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

const char* to_string(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Template:
      return "template";
    case ResourceKind::Sound:
      return "sound";
    case ResourceKind::Picture:
      return "picture";
    case ResourceKind::Object:
      return "object";
    case ResourceKind::Scene:
      return "scene";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind is left out.
  return "?";
}

const char* to_string(AppEvent event) {
  switch (event) {
    case AppEvent::Background:
      return "background";
    case AppEvent::Foreground:
      return "foreground";
    case AppEvent::LowMemory:
      return "low_memory";
  }
  return "?";
}

// The member order matters: null_observer_ and observer_ are declared before random_, which takes
// the pointer here. The engine joins g_alive before the backend is attached, so current() can
// already find it during attach().
Engine::Engine(Backend& backend, Observer* observer)
    : backend_(backend), observer_(observer ? observer : &null_observer_), random_(observer_) {
  prefs_ = std::make_unique<Prefs>(backend_.make_storage(), observer_);
  g_alive.push_back(this);
  backend_.attach(*this);
  prefs_->reload();
}

// Runs the destruction calls while all objects still exist, then frees them. The engine leaves
// g_alive last, so it can still be found through current() until its objects are gone.
Engine::~Engine() {
  for (auto& o : objects_)
    if (!o->destroying_) destroy_now(*o);
  objects_.clear();
  std::erase(g_alive, this);
}

Engine& Engine::current() {
  if (g_running) return *g_running;
  assert(!g_alive.empty() && "no engine is running");
  return *g_alive.back();
}

// The random source and the store are handed the observer separately, so all three must change
// together. Null selects the silent built-in one, which keeps observer_ valid to call without a
// check.
void Engine::set_observer(Observer* observer) {
  observer_ = observer ? observer : &null_observer_;
  random_.set_observer(observer_);
  prefs_->set_observer(observer_);
}

// --- scenes and templates

void Engine::register_scene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

void Engine::register_template(const std::string& path, TemplateFactory factory) {
  templates_[path] = std::move(factory);
}

std::vector<std::string> Engine::scene_names() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : scenes_) names.push_back(name);
  return names;
}

void Engine::load_scene(const std::string& name) {
  if (!in_frame_) {
    load_now(name);
    return;
  }
  if (scene_requested_) return;  // the first request of a frame wins
  scene_requested_ = true;
  pending_scene_ = name;
}

// Replaces the scene in a fixed order: destroy what is not kept, build the new objects, then
// create them. An unknown name returns before anything is touched, so the old scene stays.
void Engine::load_now(const std::string& name) {
  Running running(this);
  if (!resource_exists(ResourceKind::Scene, name)) {
    report_missing(ResourceKind::Scene, name);
    return;
  }
  for (auto& o : objects_)
    if (!o->kept_ && !o->destroying_) destroy_now(*o);
  // Erased in a second pass, so that each on_destroy() above still finds the other objects of the
  // old scene in memory.
  std::erase_if(objects_, [](const auto& o) { return !o->kept_ || o->destroying_; });
  press_target_ = 0;
  stop_clip_sequence();
  scene_name_ = name;

  // While building_ is above zero, new objects are only collected in built_. Their awake() runs
  // after the builder has returned, so it can already find every object of the scene, whatever
  // order they were built in.
  ++building_;
  scenes_.at(name)(*this);
  --building_;
  std::vector<GameObject*> built;
  built.swap(built_);
  for (GameObject* o : built) create(*o);
  observer_->scene_loaded(name);
}

// --- objects

GameObject& Engine::new_object(const std::string& name, Vec3 at) {
  objects_.push_back(std::make_unique<GameObject>(*this, name, next_id_++));
  GameObject& o = *objects_.back();
  o.set_position(at);
  return o;
}

GameObject& Engine::create_object(const std::string& name, Vec3 at) {
  GameObject& o = new_object(name, at);
  // Outside a build the object counts as created at once, so behaviours attached to it later need
  // no separate creation step.
  if (building_ > 0)
    built_.push_back(&o);
  else
    o.created_ = true;
  return o;
}

GameObject* Engine::instantiate(const std::string& path, Vec3 at) {
  if (!resource_exists(ResourceKind::Template, path)) {
    report_missing(ResourceKind::Template, path);
    return nullptr;
  }
  // The object is named after the last part of the path: "a/b" gives "b(Clone)", and a path
  // without a slash is used whole.
  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  GameObject& o = new_object(base + "(Clone)", at);
  ++building_;
  templates_.at(path)(o);
  --building_;
  // Still above zero when a scene builder or another factory asked for this object: it then waits
  // in built_ for load_now to create it. Otherwise it is reported first and created here, so the
  // report precedes whatever its awake() causes.
  if (building_ > 0) {
    built_.push_back(&o);
  } else {
    observer_->created(o.name(), path, at);
    create(o);
  }
  return &o;
}

void Engine::create(GameObject& object) {
  object.created_ = true;
  // Index loop: creation may add behaviours to the object.
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
    Behaviour& b = *object.behaviours_[i];
    // A disabled behaviour is passed over and wakes when it is first enabled. The awoken_ test
    // matters because an earlier awake() in this loop may have enabled, and so woken, a later one.
    if (b.enabled_ && !b.awoken_) awake(b);
  }
}

void Engine::awake(Behaviour& b) {
  // Set before the call, so that an awake() which switches its own behaviour off and on does not
  // run a second time.
  b.awoken_ = true;
  b.awake();
}

// Outside a frame the object is freed before this returns, and the caller's reference is dead.
// Inside a frame it is only marked, so pointers held by the running loops stay valid until
// remove_destroyed. The guard above the report keeps a repeated request from being reported twice.
void Engine::destroy(GameObject& object) {
  if (object.destroying_) return;
  observer_->destroyed(object.name());
  if (!in_frame_) {
    destroy_now(object);
    std::erase_if(objects_, [&](const auto& o) { return o.get() == &object; });
    return;
  }
  object.destroying_ = true;
}

void Engine::destroy_now(GameObject& object) {
  object.destroying_ = true;
  for (auto& b : object.behaviours_) {
    if (b->awoken_) b->on_destroy();
  }
  // A second loop, so that all on_destroy() calls of the object come first. Routines they start
  // for its behaviours are dropped here too, and resetting alive_ turns callbacks wrapped by
  // guard() into no-ops.
  for (auto& b : object.behaviours_) {
    Behaviour* owner = b.get();
    std::erase_if(routines_, [owner](const Routine& r) { return r.owner == owner; });
    b->alive_.reset();
  }
  if (press_target_ == object.id_) press_target_ = 0;
}

void Engine::remove_destroyed() {
  bool any = false;
  // Goes by index because on_destroy() may create objects and make the vector reallocate; the
  // objects themselves do not move.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i]->destroying_) {
      destroy_now(*objects_[i]);
      any = true;
    }
  }
  if (any) std::erase_if(objects_, [](const auto& o) { return o->destroying_; });
}

GameObject* Engine::find(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->active_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::find_all(const std::string& name) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->active_ && o->name_ == name) found.push_back(o.get());
  return found;
}

GameObject* Engine::find_by_id(std::uint64_t id) const {
  // A marked object already counts as gone here, although it stays in objects_ until the end of
  // the frame.
  for (const auto& o : objects_)
    if (o->id_ == id && !o->destroying_) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_) all.push_back(o.get());
  return all;
}

// --- resources

bool Engine::resource_exists(ResourceKind kind, const std::string& path) {
  // The missing list comes first, so a name on it counts as absent even when it is registered or
  // the backend has it.
  if (missing_.count(path)) return false;
  switch (kind) {
    case ResourceKind::Template:
      return templates_.count(path) != 0;
    case ResourceKind::Scene:
      return scenes_.count(path) != 0;
    case ResourceKind::Object:
      return find(path) != nullptr;
    default:
      return backend_.resource_exists(kind, path);
  }
}

void Engine::report_missing(ResourceKind kind, const std::string& path) {
  log(std::string("missing ") + to_string(kind) + ": " + path);
  observer_->missing(to_string(kind), path);
}

bool Engine::play_clip_at_point(const std::string& clip, Vec3 at) {
  if (!resource_exists(ResourceKind::Sound, clip)) {
    report_missing(ResourceKind::Sound, clip);
    return false;
  }
  backend_.play_sound(clip, at);
  observer_->sound(clip, at);
  return true;
}

// The first clip is reported at once, and the others are queued with start times on the real
// clock. With clips of 1.5 s, 2 s and 1 s begun at real time 10, the second is due at 11.5 and the
// third at 13.5. If every clip is absent, the old sequence has still been stopped.
void Engine::play_clip_sequence(const std::vector<std::string>& clips, Vec3 at) {
  stop_clip_sequence();
  std::vector<std::string> present;
  for (const std::string& clip : clips) {
    if (resource_exists(ResourceKind::Sound, clip))
      present.push_back(clip);
    else
      report_missing(ResourceKind::Sound, clip);
  }
  if (present.empty()) return;
  backend_.play_sound_sequence(present, at);
  observer_->sound(present.front(), at);
  double starts = time_.realtime;
  for (std::size_t i = 1; i < present.size(); ++i) {
    starts += backend_.clip_seconds(present[i - 1]);
    sequence_.push_back({starts, present[i]});
  }
  sequence_at_ = at;
}

void Engine::stop_clip_sequence() {
  backend_.stop_sound_sequence();
  sequence_.clear();
}

void Engine::report_started_clips() {
  // A tiny margin, so that a start that falls on a frame's boundary counts as in that frame
  // whatever the rounding of the summed frame times.
  constexpr double kSlack = 1e-9;
  std::size_t started = 0;
  // Start times never decrease along the queue, so the first clip not yet due ends the search. A
  // long frame may report several clips at once.
  while (started < sequence_.size() && sequence_[started].starts <= time_.realtime + kSlack)
    observer_->sound(sequence_[started++].clip, sequence_at_);
  sequence_.erase(sequence_.begin(), sequence_.begin() + static_cast<std::ptrdiff_t>(started));
}

// --- camera

GameObject* Engine::main_camera() const {
  for (const auto& o : objects_)
    if (o->active_ && o->camera_ && o->camera_->main) return o.get();
  return nullptr;
}

float Engine::view_half_height() const {
  const GameObject* cam = main_camera();
  float half = cam ? cam->camera()->orthographic_size : 5.f;
  float w = static_cast<float>(screen_width()), h = static_cast<float>(screen_height());
  // A screen without area would divide by zero below, so the camera's own half height is returned.
  if (w <= 0 || h <= 0) return half;
  // Narrower than the layout: keep its width in view.
  return half * std::max(1.f, (kLayoutWidth / kLayoutHeight) * h / w);
}

Vec3 Engine::screen_to_world_point(Vec3 s) const {
  const GameObject* cam = main_camera();
  Vec3 centre = cam ? cam->position() : Vec3{0, 0, -10};
  float w = static_cast<float>(screen_width()), h = static_cast<float>(screen_height());
  // World units per pixel, used for both axes. With a half height of 5 on an 800x480 screen it is
  // 10/480, so a point 48 pixels right of the middle lies one unit right of the camera.
  float unit = 2 * view_half_height() / h;
  return {centre.x + (s.x - w / 2) * unit, centre.y + (s.y - h / 2) * unit, centre.z + s.z};
}

// The inverse of screen_to_world_point: it must use the same centre and unit, or a point would not
// come back to where it started. The z it returns is the depth from the camera.
Vec3 Engine::world_to_screen_point(Vec3 p) const {
  const GameObject* cam = main_camera();
  Vec3 centre = cam ? cam->position() : Vec3{0, 0, -10};
  float w = static_cast<float>(screen_width()), h = static_cast<float>(screen_height());
  float unit = 2 * view_half_height() / h;
  return {w / 2 + (p.x - centre.x) / unit, h / 2 + (p.y - centre.y) / unit, p.z - centre.z};
}

GameObject* Engine::overlap_point(Vec2 p) const {
  GameObject* best = nullptr;
  for (const auto& o : objects_) {
    if (!o->active_ || !o->collider_) continue;
    Vec3 c = o->position();
    const BoxCollider2D& box = *o->collider_;
    float cx = c.x + box.offset.x, cy = c.y + box.offset.y;
    bool inside = p.x >= cx - box.size.x / 2 && p.x <= cx + box.size.x / 2 &&
                  p.y >= cy - box.size.y / 2 && p.y <= cy + box.size.y / 2;
    // A smaller z wins, and on equal z the later object in creation order, hence <= and not <.
    // Points on the edge of a box count as inside.
    if (inside && (!best || c.z <= best->position().z)) best = o.get();
  }
  return best;
}

float Engine::ui_scale() const {
  float w = static_cast<float>(screen_width()), h = static_cast<float>(screen_height());
  // The smaller ratio makes both dimensions fit: 1200x480 gives min(1, 1.5) = 1, leaving spare
  // room at the sides.
  return std::min(h / kLayoutHeight, w / kLayoutWidth);
}

Rect Engine::ui_rect(const UiRect& r) const {
  float w = static_cast<float>(screen_width()), h = static_cast<float>(screen_height());
  float scale = ui_scale();
  // The anchor follows the real screen while offset and size follow the scale. On 1600x960 (scale
  // 2), a 100x30 element anchored at the middle without offset is centred on (800, 480) and has
  // its top-left corner at (700, 450).
  float cx = r.anchor.x * w + r.offset.x * scale, cy = r.anchor.y * h + r.offset.y * scale;
  float rw = r.size.x * scale, rh = r.size.y * scale;
  return {cx - rw / 2, cy - rh / 2, rw, rh};
}

// --- frame loop

template <class Fn>
void Engine::for_each_running(Fn fn) {
  // Index loops: entry points may create objects and add behaviours; those wait for their
  // set-up. Destroyed objects stay in the list until the end of the frame.
  std::size_t count = objects_.size();
  // The count is taken once, so objects created during the pass are not visited. The behaviour
  // list is measured anew at each step, but one added meanwhile has started_ false and is skipped.
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* o = objects_[i].get();
    if (!o->active_ || !o->created_ || o->destroying_) continue;
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour& b = *o->behaviours_[j];
      if (b.enabled_ && b.started_) fn(b);
      // An entry point may hide or destroy its own object; its remaining behaviours then get no
      // call in this pass.
      if (!o->active_ || o->destroying_) break;
    }
  }
}

void Engine::run_setups() {
  bool any = true;
  // Repeats until a whole pass starts nothing, because a start() may enable a behaviour on an
  // object the pass has already gone by. started_ is set before the call, so each behaviour is set
  // up once.
  while (any) {
    any = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (!o->active_ || !o->created_ || o->destroying_) continue;
      for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
        Behaviour& b = *o->behaviours_[j];
        if (b.enabled_ && b.awoken_ && !b.started_) {
          b.started_ = true;
          b.start();
          any = true;
        }
      }
    }
  }
}

void Engine::run_routines() {
  std::size_t count = routines_.size();
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < count; ++i) {
    const Routine& r = routines_[i];
    double now = r.clock == Clock::Game ? time_.time : time_.realtime;
    if (now + kTimeEpsilon >= r.due) due.push_back(i);
  }
  if (due.empty()) return;
  // Take the due ones out first: an act may start new routines.
  std::vector<Routine> ready;
  for (std::size_t i : due) ready.push_back(std::move(routines_[i]));
  // Erased from the back, so that the smaller indices still to come keep pointing at the right
  // routines. Taking out 1 before 3 would shift the routine at 3 to 2.
  for (auto it = due.rbegin(); it != due.rend(); ++it)
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(*it));
  for (Routine& r : ready) {
    // A routine whose behaviour was destroyed by an earlier one in this pass has ended.
    bool alive = false;
    // Looks the owner up by address and does not dereference it, since the behaviour may be freed
    // by now. Objects marked for destruction count as gone, although their routines are removed
    // only later.
    for (const auto& o : objects_) {
      if (o->destroying_) continue;
      for (const auto& b : o->behaviours_)
        if (b.get() == r.owner) alive = true;
    }
    if (alive) r.act();
  }
}

void Engine::run_frame(double real_dt) {
  Running running(this);
  struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
  } scope(in_frame_);

  // Only game time follows time_scale and stops in the background: a 0.02 s frame at scale 0.5
  // adds 0.01 to time but 0.02 to realtime. Routines on the real clock therefore keep running out
  // while game time stands still.
  time_.real_delta = real_dt;
  // Away in the background the child is not playing: no countdown may run out meanwhile.
  time_.delta_time = in_background_ ? 0 : real_dt * time_.time_scale;
  time_.time += time_.delta_time;
  time_.realtime += real_dt;
  ++time_.frame_count;
  scene_requested_ = false;
  report_started_clips();

  main_thread_.run_all();

  backend_.sample_input(input_);
  // Before an overlay takes the input: a phone sends these whatever is on the screen.
  for (AppEvent e : input_.app_events) app_event(e);
  if (overlay_) overlay_input();
  if (input_.button_down) {
    Vec3 w = screen_to_world_point({input_.pointer.x, input_.pointer.y, 0});
    GameObject* hit = overlap_point({w.x, w.y});
    // Kept as an id, not a pointer, since the object may be gone by the time of the release. Ids
    // begin at 1, so 0 can mean no target.
    press_target_ = hit ? hit->id_ : 0;
  }
  // After the set-ups: a click in a scene's first frame must not be undone by them.
  run_setups();
  if (input_.button_up) {
    // A release over a UI button clicks it.
    Vec2 p{input_.pointer.x, static_cast<float>(screen_height()) - input_.pointer.y};
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o->active_ && o->created_ && o->button_ && ui_rect(o->button_->rect).contains(p)) {
        o->button_->click();
        break;
      }
    }
  }

  std::vector<std::uint64_t> clicks;
  // Swapped out first, so a click that asks for another click queues it for the next frame and
  // does not disturb this loop.
  clicks.swap(pending_clicks_);
  for (std::uint64_t id : clicks) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o->id_ == id && !o->destroying_ && o->button_) o->button_->click();
    }
  }

  for_each_running([](Behaviour& b) { b.update(); });

  // The release goes to the object the press began on; where the pointer is by now plays no part.
  // This comes after update(), which still sees the state from before the release calls.
  if (input_.button_up && press_target_ != 0) {
    std::uint64_t target = press_target_;
    press_target_ = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o->id_ != target || o->destroying_ || !o->active_) continue;
      for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
        Behaviour& b = *o->behaviours_[j];
        if (b.enabled_ && b.started_) b.on_mouse_up();
      }
      break;
    }
  }

  run_routines();

  gui_.begin_pass();
  for_each_running([](Behaviour& b) { b.on_gui(); });
  gui_.end_pass();

  // Marked objects go before the load, while drawing comes last and so shows the new scene. Its
  // enabled behaviours have had awake() by then, but start() waits for the next frame.
  remove_destroyed();
  if (scene_requested_) {
    scene_requested_ = false;
    load_now(pending_scene_);
  }
  backend_.draw(*this);
}

void Engine::show_overlay(Overlay overlay) {
  overlay_ = std::move(overlay);
  press_target_ = 0;  // a press begun under it does not end on the scene
}

void Engine::overlay_input() {
  Vec2 p{input_.pointer.x, static_cast<float>(screen_height()) - input_.pointer.y};
  // Decided before the input is wiped below, as it needs the release. Only the pointer position
  // survives the wipe.
  bool closing = input_.button_up && ui_rect(overlay_->close).contains(p);
  // The scene below hears nothing of this frame's input, the release that closes included.
  Vec2 pointer = input_.pointer;
  input_ = Input{};
  input_.pointer = pointer;
  pending_clicks_.clear();
  press_target_ = 0;
  if (!closing) return;
  // Taken out first: the close action may show another overlay.
  Overlay closed = std::move(*overlay_);
  overlay_.reset();
  if (closed.on_close) closed.on_close();
}

int Engine::add_app_listener(AppListener listener) {
  app_listeners_.emplace_back(next_listener_, std::move(listener));
  return next_listener_++;
}

void Engine::remove_app_listener(int id) {
  std::erase_if(app_listeners_, [id](const auto& l) { return l.first == id; });
}

// The background flag changes before the listeners run, so they see the new state. The store is
// saved after them, so values they write to it are included.
void Engine::app_event(AppEvent event) {
  observer_->app(to_string(event));
  if (event == AppEvent::Background) in_background_ = true;
  if (event == AppEvent::Foreground) in_background_ = false;
  // A copy: a listener may remove itself.
  auto listeners = app_listeners_;
  for (const auto& [id, listener] : listeners) listener(event);
  // A phone may end an app in the background without a word: what it keeps is saved now.
  if (event != AppEvent::Foreground) prefs_->save();
}

void Engine::start_routine(Behaviour& owner, double seconds, Clock clock,
                           std::function<void()> act) {
  double now = clock == Clock::Game ? time_.time : time_.realtime;
  // The due time is absolute on the chosen clock: 2 seconds asked for at time 10 gives 12. With 0
  // seconds the routine acts at the next run_routines, in this same frame if that is still to
  // come.
  routines_.push_back({&owner, now + seconds, clock, std::move(act)});
}

void Engine::behaviour_enabled(Behaviour& b, bool on) {
  observer_->enabled(b.game_object().name(), std::string(b.type()), on);
  // Only awake() runs here; start() follows in the next run_setups. Enabling again later changes
  // nothing but the report.
  if (on && !b.awoken_) awake(b);
}

void Engine::behaviour_added(GameObject& object, Behaviour& b) {
  observer_->added(object.name(), std::string(b.type()));
  if (b.enabled_ && !b.awoken_) awake(b);
}

void Engine::object_renamed(const std::string& from, const std::string& to) {
  observer_->renamed(from, to);
}

void Engine::object_hidden(const std::string& name) {
  observer_->hidden(name);
}

// --- services

GUISkin& Engine::skin(const std::string& name) {
  // Made on first request. The map holds pointers, so a returned reference stays valid when more
  // skins are added.
  auto& s = skins_[name];
  if (!s) {
    s = std::make_unique<GUISkin>();
    s->name = name;
    s->get_style("label");
  }
  return *s;
}

void Engine::log(const std::string& text) {
  observer_->log(text);
  backend_.log(text);
}

void Engine::quit() {
  // Set before the observer and the backend are told, so quit_requested() already answers true if
  // either asks.
  quit_requested_ = true;
  observer_->quit();
  backend_.quit();
}

void Engine::open_url(const std::string& url) {
  observer_->url(url);
  backend_.open_url(url);
}

}  // namespace eng
