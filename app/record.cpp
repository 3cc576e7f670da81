#include "app/record.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/script/input_driver.h"
#include "platform/script/trace.h"

namespace app {

using nlohmann::json;

namespace {

// The coordinate whose screen coordinate (by to_screen) is exactly target, searched from
// guess a float step at a time; none when the camera's rounding skips target.
template <class ToScreen>
std::optional<float> exact(float guess, float target, ToScreen to_screen) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float c = guess;
  for (int step = 0; step < 64; ++step) {
    float got = to_screen(c);
    if (got == target) return c;
    c = std::nextafter(c, got < target ? kInf : -kInf);
  }
  return std::nullopt;
}

// A world point that the main camera puts exactly on the screen point, so that the replay
// presses the very pixel the window did.
std::optional<eng::Vec2> world_point(const eng::Engine& e, eng::Vec2 screen) {
  eng::Vec3 w = e.screen_to_world_point({screen.x, screen.y, 10});
  auto x = exact(w.x, screen.x, [&](float c) { return e.world_to_screen_point({c, w.y, 0}).x; });
  auto y = exact(w.y, screen.y, [&](float c) { return e.world_to_screen_point({w.x, c, 0}).y; });
  if (!x || !y) return std::nullopt;
  eng::Vec2 p{*x, *y};
  eng::Vec3 s = e.world_to_screen_point({p.x, p.y, 0});
  if (s.x != screen.x || s.y != screen.y) return std::nullopt;
  return p;
}

json point_json(eng::Vec2 p) {
  return json::array({eng::json_float(p.x), eng::json_float(p.y)});
}

}  // namespace

// The window's advertising network as the game sees it: every call goes through to it, and
// the events of the newest interstitial are written down as the game handles them, which is
// when the replay's scripted network delivers them too.
class Recorder::Ads : public eng::AdSdk {
 public:
  explicit Ads(Recorder& recorder) : recorder_(recorder) {}

  void initialize(std::function<void()> done) override { network().initialize(std::move(done)); }
  void set_request_config(const eng::AdRequestConfig& config) override {
    AdSdk::set_request_config(config);
    network().set_request_config(config);
  }
  std::shared_ptr<eng::Interstitial> create_interstitial(const std::string& unit) override {
    auto ad = std::make_shared<Interstitial>(network().create_interstitial(unit));
    newest_ = ad;
    std::weak_ptr<Interstitial> weak = ad;
    eng::Interstitial& inner = *ad->inner;
    inner.on_ad_loaded = [this, weak] {
      if (auto a = heard(weak, {{"ad", "loaded"}})) {
        a->set_loaded();
        if (a->on_ad_loaded) a->on_ad_loaded();
      }
    };
    inner.on_ad_opening = [this, weak] {
      if (auto a = heard(weak, {{"ad", "opening"}}); a && a->on_ad_opening) a->on_ad_opening();
    };
    inner.on_ad_closed = [this, weak] {
      if (auto a = heard(weak, {{"ad", "closed"}}); a && a->on_ad_closed) a->on_ad_closed();
    };
    inner.on_ad_failed_to_load = [this, weak](const std::string& message) {
      if (auto a = heard(weak, {{"ad", "failed"}, {"message", message}});
          a && a->on_ad_failed_to_load)
        a->on_ad_failed_to_load(message);
    };
    return ad;
  }
  std::shared_ptr<eng::BannerView> create_banner(const std::string& unit, eng::AdSize size,
                                                 eng::AdPosition position) override {
    return network().create_banner(unit, size, position);
  }

 private:
  struct Interstitial : eng::Interstitial {
    explicit Interstitial(std::shared_ptr<eng::Interstitial> of) : inner(std::move(of)) {}
    void load_ad() override { inner->load_ad(); }
    void show() override { inner->show(); }
    void set_loaded() { loaded_ = true; }
    std::shared_ptr<eng::Interstitial> inner;
  };

  eng::AdSdk& network() { return recorder_.window_.ads(); }

  // The game's interstitial the event is for, or null when the game no longer holds it. The
  // replay's network raises events for the newest interstitial only: those of an older one
  // are marked in the script instead.
  std::shared_ptr<Interstitial> heard(const std::weak_ptr<Interstitial>& weak, json line) {
    auto self = weak.lock();
    if (!self) return nullptr;
    if (newest_.lock() == self)
      recorder_.write(line);
    else
      recorder_.comment("an event of an older interstitial, not replayed: " + line.dump());
    return self;
  }

  Recorder& recorder_;
  std::weak_ptr<Interstitial> newest_;
};

Recorder::Recorder(eng::Backend& window, std::ostream& out)
    : window_(window), out_(out), ads_(std::make_unique<Ads>(*this)) {}

Recorder::~Recorder() {
  flush_frames();
  out_.flush();
}

void Recorder::attach(eng::Engine& engine) {
  engine_ = &engine;
  window_.attach(engine);
}

eng::AdSdk& Recorder::ads() {
  return *ads_;
}

void Recorder::write(const json& line) {
  flush_frames();
  out_ << line.dump() << '\n' << std::flush;
}

void Recorder::comment(const std::string& text) {
  flush_frames();
  out_ << "# frame " << (engine_ ? engine_->time().frame_count : 0) << ": " << text << '\n';
}

void Recorder::flush_frames() {
  if (pending_frames_ == 0) return;
  out_ << json{{"frames", pending_frames_}}.dump() << '\n' << std::flush;
  pending_frames_ = 0;
}

void Recorder::start(std::uint64_t seed, const std::string& first_scene) {
  out_ << "# kidsums --record: a game played in the window; kidsums --headless FILE replays it\n";
  write({{"seed", seed}});
  write({{"language", language_ = window_.system_language()}});
  write({{"platform", window_.platform_name()}});
  write({{"screen", {width_ = window_.screen_width(), height_ = window_.screen_height()}}});
  json prefs = json::object();
  for (const auto& [key, value] : engine_->prefs().values()) prefs[key] = value;
  write({{"prefs", prefs}});
  write({{"load", first_scene}});
}

void Recorder::sample_input(eng::Input& input) {
  window_.sample_input(input);
  // What changed with the window's events comes before the frame, as the replay sets it.
  if (std::string lang = window_.system_language(); lang != language_)
    write({{"language", language_ = lang}});
  if (window_.screen_width() != width_ || window_.screen_height() != height_)
    write({{"screen", {width_ = window_.screen_width(), height_ = window_.screen_height()}}});
  if (double dt = engine_->time().real_delta; dt != dt_) write({{"dt", dt_ = dt}});

  // While an overlay is shown, the game sees the pointer and the app events, nothing else.
  eng::Input seen = input;
  if (engine_->overlay()) {
    seen = eng::Input{};
    seen.pointer = input.pointer;
    seen.app_events = input.app_events;
  }
  json line = action_for(seen);
  if (line.is_null()) {
    comment("no script action gives this frame's input exactly; the replay runs it with none");
    line = json{{"frames", 1}};
  }
  if (line.contains("frames"))
    ++pending_frames_;
  else
    write(line);
  script_.end_frame();
}

json Recorder::action_for(const eng::Input& seen) {
  // Each action the replay could take, tried on a copy of its input; the first that gives
  // the frame's input exactly is written.
  auto gives = [&](auto act) {
    eng::Input after = script_;
    act(after);
    if (!(after == seen)) return false;
    script_ = after;
    return true;
  };
  if (gives([](eng::Input&) {})) return json{{"frames", 1}};
  if (seen.escape_released && gives([](eng::Input& in) { eng::actions::key_escape(in); }))
    return json{{"key", "escape"}};
  if (!seen.text.empty() && gives([&](eng::Input& in) { eng::actions::type_text(in, seen.text); }))
    return json{{"text", seen.text}};
  if (seen.backspaces == 1 &&
      gives([](eng::Input& in) { eng::actions::key(in, eng::Key::Backspace); }))
    return json{{"key", "backspace"}};
  if (seen.return_pressed && gives([](eng::Input& in) { eng::actions::key(in, eng::Key::Return); }))
    return json{{"key", "return"}};
  if (seen.app_events.size() == 1 &&
      gives([&](eng::Input& in) { eng::actions::app_event(in, seen.app_events[0]); }))
    return json{{"app", eng::to_string(seen.app_events[0])}};
  if (seen.touches.size() == 1) {
    const eng::Touch& t = seen.touches[0];
    if (auto w = world_point(*engine_, t.position);
        w && gives([&](eng::Input& in) { eng::actions::touch(in, t.phase, t.position); }))
      return json{{"touch", {{"phase", eng::phase_name(t.phase)}, {"at", point_json(*w)}}}};
  }
  auto w = world_point(*engine_, seen.pointer);
  if (!w) return nullptr;
  const eng::Vec2 p = seen.pointer;
  if (gives([&](eng::Input& in) { eng::actions::press(in, p); }))
    return json{{"press", point_json(*w)}};
  if (gives([&](eng::Input& in) { eng::actions::release(in, p); }))
    return json{{"release", point_json(*w)}};
  if (gives([&](eng::Input& in) { eng::actions::move(in, p); }))
    return json{{"move", point_json(*w)}};
  return nullptr;
}

}  // namespace app
