/*
 * Plays a script of one JSON object per line on an engine. The run loop reads a line, skips blank
 * ones and # comments, and passes the parsed object on to be matched with the one table entry it
 * names, whose function then runs. Such a function changes settings, plays frames through the
 * driver or writes to the trace. Commands act strictly in order and settings last, so a seed,
 * queued draws or a frame length must come before the frames meant to use them. The first bad line
 * ends the run with 2 and one message; the end of the script or a quit by the game gives 0.
 */
#include "platform/script/runner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace eng {

using nlohmann::json;

namespace {

// A bad script line: what is wrong with it.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The text carries no line number: run catches the error and puts the number in front.
[[noreturn]] void bad(const std::string& what) {
  throw ScriptError(what);
}

double number(const json& v, const std::string& what) {
  if (!v.is_number()) bad(what + " must be a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) bad(what + " must be a finite number");
  return d;
}

long long integer(const json& v, const std::string& what, long long lo, long long hi) {
  // The parser holds a number written with a fraction or an exponent as a float, so 3 is accepted
  // here and 3.0 is not.
  if (!v.is_number_integer()) bad(what + " must be an integer");
  // A number above the signed range is held unsigned; it must not be converted.
  bool in_range = v.is_number_unsigned() ? hi >= 0 && v.get<unsigned long long>() <=
                                                          static_cast<unsigned long long>(hi)
                                         : v.get<long long>() >= lo && v.get<long long>() <= hi;
  if (!in_range) bad(what + " must be from " + std::to_string(lo) + " to " + std::to_string(hi));
  return v.get<long long>();
}

// The reference points into v, so it lasts only as long as that JSON value does.
const std::string& text(const json& v, const std::string& what) {
  if (!v.is_string()) bad(what + " must be a string");
  return v.get_ref<const std::string&>();
}

// The most frames one command may run: a script cannot run for ever.
constexpr long long kMaxFrames = 100'000'000;

// The longest script line: a file without line ends (a device) cannot fill the memory.
constexpr std::size_t kMaxLineBytes = 1 << 20;

// Line and End let the script go on or finish normally; the other two make run fail.
enum class Got { Line, End, TooLong, Failed };

// Reads one line without its end into line.
Got read_line(std::istream& in, std::string& line) {
  line.clear();
  // Reads from the buffer itself, so the stream's own state flags are neither consulted nor set.
  std::streambuf* buf = in.rdbuf();
  try {
    for (;;) {
      int c = buf->sbumpc();
      // Text after the last line end still counts as a line, while an end of input right after a
      // line end does not: "a\n" is one line, and so is "a".
      if (c == std::char_traits<char>::eof()) return line.empty() ? Got::End : Got::Line;
      if (c == '\n') return Got::Line;
      // Checked before the byte is added and after the line end is ruled out, so a line of exactly
      // 1048576 bytes passes and one more byte is too long.
      if (line.size() == kMaxLineBytes) return Got::TooLong;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception&) {  // a file that cannot be read, such as a folder
    return Got::Failed;
  }
}

// With no slash and no leading dot the name cannot lead into another folder: "shot-1.png" passes,
// "../a" and ".a" do not.
bool safe_file_name(const std::string& name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  // The cast is needed because isalnum is undefined for a negative char, as bytes above 127 are
  // where char is signed.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
      return false;
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, ScriptableBackend& backend, TraceWriter& trace)
    : engine_(engine), backend_(backend), trace_(trace), driver_(engine, backend) {
  // Counts before the frame runs: with a limit of 3 the fourth call throws and no fourth frame
  // happens. A limit of 0 means none, and then nothing is counted. The error passes through the
  // driver into run, which names the line of the command that was playing. The callback holds
  // this, so it is tied to the runner's address.
  driver_.before_frame = [this] {
    if (frame_limit_ && ++frames_run_ > frame_limit_)
      bad("the run exceeds its limit of " + std::to_string(frame_limit_) + " frames");
  };
}

int ScriptRunner::run(std::istream& script, std::ostream& errors) {
  std::string raw;
  line_ = 0;
  // The driver never takes back a quit, so lines after it are not read, and another run on this
  // runner would return 0 at once.
  while (!driver_.quit()) {
    Got got = read_line(script, raw);
    if (got == Got::End) break;
    // Blank and comment lines are counted too, so that the number in a message matches the script
    // as an editor shows it.
    ++line_;
    if (got != Got::Line) {
      errors << "line " << line_ << ": "
             << (got == Got::TooLong ? "longer than " + std::to_string(kMaxLineBytes) + " bytes"
                                     : std::string("cannot read script"))
             << '\n';
      return 2;
    }
    // The carriage return is in the set so that an empty line of a file with CRLF line ends counts
    // as blank.
    std::size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    try {
      json cmd;
      try {
        cmd = json::parse(raw);
      } catch (const json::exception&) {  // also numbers too large to read
        // Thrown inside the inner handler, so it reaches the ScriptError handler below. The inner
        // try covers the parse alone: a JSON type error raised by a command is not caught here, so
        // commands check a value's type before they read it.
        bad("not a JSON object");
      }
      command(cmd);
    } catch (const ScriptError& e) {
      errors << "line " << line_ << ": " << e.what() << '\n';
      return 2;
    } catch (const QueuedDrawError& e) {
      errors << "line " << e.line << ": " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

// Both coordinates are checked as finite doubles before they are narrowed to float.
Vec2 ScriptRunner::point(const json& v, const char* what) const {
  if (!v.is_array() || v.size() != 2) bad(std::string(what) + " must be a point [x, y]");
  return {static_cast<float>(number(v[0], "x")), static_cast<float>(number(v[1], "y"))};
}

// Each entry holds the command's name, the other fields its line may carry, and its function,
// which gets the runner, the command's value and the whole line.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
  using R = ScriptRunner;
  // Built once and shared by all runners, so the functions capture nothing and must reach the
  // runner through r.
  static const std::vector<Command> table = {
      {"language",
       {},
       [](R& r, const json& arg, const json&) { r.backend_.set_language(text(arg, "language")); }},
      {"platform",
       {},
       [](R& r, const json& arg, const json&) { r.backend_.set_platform(text(arg, "platform")); }},
      {"screen",
       {},
       [](R& r, const json& arg, const json&) {
         if (!arg.is_array() || arg.size() != 2) bad("screen must be [width, height]");
         r.backend_.set_screen(static_cast<int>(integer(arg[0], "width", 1, 16384)),
                               static_cast<int>(integer(arg[1], "height", 1, 16384)));
       }},
      {"seed",
       {},
       [](R& r, const json& arg, const json&) {
         // The upper bound is that of a signed 64-bit number, because integer returns one; the
         // larger unsigned seeds cannot be given.
         r.engine_.random().seed(static_cast<std::uint64_t>(
             integer(arg, "seed", 0, std::numeric_limits<long long>::max())));
       }},
      {"draws",
       {},
       [](R& r, const json& arg, const json&) {
         if (!arg.is_array()) bad("draws must be an array of numbers");
         // Values join the end of the queue, behind those not yet drawn. Each keeps this line's
         // number for the message if a later draw refuses it.
         for (const auto& v : arg)
           r.engine_.random().queue(static_cast<float>(number(v, "a draw")), r.line_);
       }},
      {"prefs",
       {},
       [](R& r, const json& arg, const json&) {
         if (!arg.is_object()) bad("prefs must be an object of integer keys");
         // The bounds keep the cast exact: 2147483648 is refused rather than wrapped to a negative
         // number.
         for (const auto& [key, v] : arg.items())
           r.engine_.prefs().seed(key, static_cast<std::int32_t>(integer(v, "pref \"" + key + "\"",
                                                                         INT32_MIN, INT32_MAX)));
       }},
      {"missing",
       {},
       [](R& r, const json& arg, const json&) {
         if (!arg.is_array()) bad("missing must be an array of resource paths");
         for (const auto& v : arg) r.engine_.add_missing(text(v, "a resource path"));
       }},
      {"timescale",
       {},
       [](R& r, const json& arg, const json&) {
         double s = number(arg, "timescale");
         // Zero is allowed.
         if (s < 0) bad("timescale must not be negative");
         r.engine_.set_time_scale(s);
       }},
      {"dt",
       {},
       [](R& r, const json& arg, const json&) {
         double d = number(arg, "dt");
         // Must stay above zero, since wait divides by it and counts on each frame moving the
         // clock.
         if (d <= 0 || d > 10) bad("dt must be above 0 and at most 10 seconds");
         r.driver_.dt = d;
       }},
      {"clock",
       {},
       [](R& r, const json& arg, const json&) {
         auto ms = parse_date_time(text(arg, "clock"));
         if (!ms) bad("clock must be a date and time like \"2026-12-20T09:00:00\"");
         r.backend_.set_wall_clock(*ms);
       }},
      {"load",
       {},
       [](R& r, const json& arg, const json&) {
         const std::string& scene = text(arg, "load");
         // Checked first, so a mistyped scene name becomes a script error at this line.
         if (!r.engine_.has_scene(scene)) bad("no scene named \"" + scene + "\"");
         r.engine_.load_scene(scene);
       }},
      {"frames",
       {},
       [](R& r, const json& arg, const json&) {
         // The bound of 100000000 also fits a long of 32 bits, so the cast loses nothing.
         r.driver_.frames(static_cast<long>(integer(arg, "frames", 0, kMaxFrames)));
       }},
      {"wait",
       {},
       [](R& r, const json& arg, const json&) {
         double seconds = number(arg, "wait");
         if (seconds < 0 || seconds > 1e6) bad("wait must be from 0 to 1000000 seconds");
         std::string too_long = "wait must run at most " + std::to_string(kMaxFrames) +
                                " frames, as frames does (seconds / dt)";
         // Refuses a hopeless wait before any frame is played: 1000000 seconds at a dt of 0.001
         // would take 1000000000 frames, ten times the limit.
         if (seconds / r.driver_.dt > static_cast<double>(kMaxFrames)) bad(too_long);
         // The small slack absorbs rounding in the summed clock. Without it, 60 frames of 1/60 s
         // could end a hair short of 1 second and a 61st would run. A wait of 0 runs no frame.
         double until = r.engine_.time().realtime + seconds - 1e-9;
         // Counted too: a dt too small to move a large clock would never reach the end.
         for (long long n = 0; !r.driver_.quit() && r.engine_.time().realtime < until; ++n) {
           if (n == kMaxFrames) bad(too_long);
           r.driver_.frame();
         }
       }},
      {"tap",
       {},
       [](R& r, const json& arg, const json&) {
         // An array is a world point; a string names an object, whose position is tapped.
         if (!arg.is_string()) return r.driver_.tap(r.point(arg, "tap"));
         GameObject* o = r.engine_.find(arg.get<std::string>());
         if (!o) bad("no active object named \"" + arg.get<std::string>() + "\"");
         // The position is read once, so the release goes to the same world point even if the
         // object moves during the frame of the press.
         r.driver_.tap({o->position().x, o->position().y});
       }},
      {"press",
       {},
       [](R& r, const json& arg, const json&) { r.driver_.press(r.point(arg, "press")); }},
      {"move",
       {},
       [](R& r, const json& arg, const json&) { r.driver_.move(r.point(arg, "move")); }},
      {"release",
       {},
       [](R& r, const json& arg, const json&) { r.driver_.release(r.point(arg, "release")); }},
      {"touch",
       {},
       [](R& r, const json& arg, const json&) {
         if (!arg.is_object()) bad("touch must be {\"phase\": ..., \"at\": [x, y]}");
         // The check in command covers only the outer keys of the line, so the fields inside the
         // touch are checked here.
         for (const auto& [key, _] : arg.items())
           if (key != "phase" && key != "at") bad("unknown touch field \"" + key + "\"");
         if (!arg.contains("phase") || !arg.contains("at")) bad("touch needs a phase and a point");
         std::optional<TouchPhase> phase = touch_phase(text(arg["phase"], "phase"));
         if (!phase) bad("unknown touch phase \"" + arg["phase"].get<std::string>() + "\"");
         r.driver_.touch(*phase, r.point(arg["at"], "at"));
       }},
      {"click",
       {},
       [](R& r, const json& arg, const json&) {
         const std::string& target = text(arg, "click");
         const GameObject* found = nullptr;
         // Behaviour types are tried before object names. The first match in the engine's order
         // wins, so with two buttons owned by the same type the later one cannot be reached this
         // way.
         for (GameObject* o : r.engine_.objects())
           if (!found && !o->destroying() && o->button() && o->button()->owner &&
               o->button()->owner->type() == target)
             found = o;
         if (!found) {
           // Only when no button's owner has that type is the text taken as an object's name, and
           // the object must have a button itself.
           GameObject* o = r.engine_.find(target);
           if (o && o->button()) found = o;
         }
         if (!found) bad("no button of a behaviour or object named \"" + target + "\"");
         // The click is set up before the frame that delivers it. The pointer and the primary
         // button in the driver's input stay as they were.
         r.engine_.click_in_next_frame(*found);
         r.driver_.frame();
       }},
      {"key",
       {},
       [](R& r, const json& arg, const json&) {
         static const std::map<std::string, Key> keys = {
             {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"return", Key::Return}};
         auto it = keys.find(text(arg, "key"));
         if (it == keys.end())
           bad("unknown key \"" + arg.get<std::string>() + "\" (escape, backspace or return)");
         r.driver_.key(it->second);
       }},
      {"text",
       {},
       [](R& r, const json& arg, const json&) { r.driver_.type_text(text(arg, "text")); }},
      {"app",
       {},
       [](R& r, const json& arg, const json&) {
         const std::string& name = text(arg, "app");
         // Compares with the engine's own names for the events, so the script's spelling follows
         // to_string. The return leaves the whole function, and the error below is reached only
         // when no name matched.
         for (AppEvent e : {AppEvent::Background, AppEvent::Foreground, AppEvent::LowMemory})
           if (name == to_string(e)) return r.driver_.app_event(e);
         bad("unknown app event \"" + name + "\" (background, foreground or low_memory)");
       }},
      {"ad",
       {"message"},
       [](R& r, const json& arg, const json& line) {
         static const std::map<std::string, AdEventKind> events = {
             {"loaded", AdEventKind::Loaded},
             {"failed", AdEventKind::Failed},
             {"opening", AdEventKind::Opening},
             {"closed", AdEventKind::Closed}};
         auto it = events.find(text(arg, "ad"));
         if (it == events.end()) bad("unknown ad event \"" + arg.get<std::string>() + "\"");
         std::string message;
         // A failed event without a message is raised with an empty one.
         if (line.contains("message")) message = text(line["message"], "message");
         if (line.contains("message") && it->second != AdEventKind::Failed)
           bad("only a failed ad event carries a message");
         // No frame is run by this command.
         if (!r.backend_.scripted_ads().raise(it->second, message))
           bad("no live interstitial: none has been created, or the last one is gone");
       }},
      {"dump",
       {},
       [](R& r, const json& arg, const json&) {
         const std::string& what = text(arg, "dump");
         json fields;
         if (what == "scene") {
           fields = r.dump_scene();
         } else if (what == "gui") {
           fields = {{"gui", r.dump_gui()}};
         } else if (what == "prefs") {
           // Starts as an object so that empty prefs are written as {} and not as null.
           json p = json::object();
           for (const auto& [k, v] : r.engine_.prefs().values()) p[k] = v;
           fields = {{"prefs", p}};
         } else if (r.dumps_.count(what)) {
           // Looked up after the built-in names, so a dump registered as scene, gui or prefs would
           // not be reached.
           fields = {{what, r.dumps_.at(what)(r.engine_)}};
         } else {
           bad("unknown dump \"" + what + "\"");
         }
         // No frame runs for a dump: it shows the state that the commands before it left.
         r.trace_.write("dump", fields);
       }},
      {"screenshot",
       {},
       [](R& r, const json& arg, const json&) {
         const std::string& shot = text(arg, "screenshot");
         if (!safe_file_name(shot))
           bad("screenshot name must be letters, digits, '-', '_' or '.', not starting with '.'");
         std::string file = r.backend_.screenshot(shot);
         json fields = {{"name", shot}};
         // The field is left out when the backend gives back no file name, so the trace still
         // records that a screenshot was asked for.
         if (!file.empty()) fields["file"] = file;
         r.trace_.write("screenshot", fields);
       }},
  };
  return table;
}

// Checks the whole line before running anything, so a line with a mistyped field has no effect.
void ScriptRunner::command(const json& cmd) {
  if (!cmd.is_object() || cmd.empty()) bad("not a JSON object with a command");
  const Command* found = nullptr;
  for (const auto& [key, _] : cmd.items()) {
    for (const Command& c : commands()) {
      if (key != c.name) continue;
      // Keys come in alphabetical order, not as written: a line with tap and then press is
      // reported as "press and tap".
      if (found) bad(std::string("two commands in one line: ") + found->name + " and " + key);
      found = &c;
    }
  }
  if (!found) bad("unknown command: " + cmd.begin().key());
  // For example, "message" passes beside "ad" but is an unknown field beside "tap".
  for (const auto& [key, _] : cmd.items())
    if (key != found->name &&
        std::find(found->fields.begin(), found->fields.end(), key) == found->fields.end())
      bad("unknown field \"" + key + "\" for " + found->name);
  found->run(*this, cmd.at(found->name), cmd);
}

json ScriptRunner::dump_scene() const {
  // Made arrays from the start, here and below, so that an empty list is written as [] and not as
  // null.
  json objects = json::array();
  for (GameObject* o : engine_.objects()) {
    // Objects on their way out are left out, as in the draw list. An inactive object is not
    // filtered here; its active field tells.
    if (o->destroying()) continue;
    json b = json::array();
    for (const auto& beh : o->behaviours())
      b.push_back({{"type", std::string(beh->type())}, {"enabled", beh->enabled()}});
    json obj = {{"name", o->name()},
                {"at", json_vec(o->position())},
                {"active", o->active_self()},
                {"behaviours", b}};
    // Where a finger can hit the object, in screen pixels from the top left as the gui dump's
    // rectangles: a collider seen through the main camera, a UI button where it is drawn.
    auto rect = [](Rect r) {
      return json::array({json_float(r.x), json_float(r.y), json_float(r.w), json_float(r.h)});
    };
    if (const BoxCollider2D* box = o->collider()) {
      obj["collider"] = true;
      Vec3 c = o->position();
      // The box's lower left corner, then its upper right one, each taken through the camera at
      // the object's own depth.
      Vec3 a = engine_.world_to_screen_point(
          {c.x + box->offset.x - box->size.x / 2, c.y + box->offset.y - box->size.y / 2, c.z});
      Vec3 b = engine_.world_to_screen_point(
          {c.x + box->offset.x + box->size.x / 2, c.y + box->offset.y + box->size.y / 2, c.z});
      float height = static_cast<float>(engine_.screen_height());
      // Screen points have y growing upwards, so the top edge is the height less the upper
      // corner's y. On a screen 480 high, corners at y 100 and 150 give a rectangle from 330, 50
      // high.
      obj["collider_rect"] = rect({a.x, height - b.y, b.x - a.x, b.y - a.y});
    }
    // ui_rect already measures from the top left, so nothing is flipped here.
    if (const Button* button = o->button())
      obj["button_rect"] = rect(engine_.ui_rect(button->rect));
    // The size is the text's own, before the interface scale that the draw list applies.
    if (const Text* t = o->text()) obj["text"] = {{"text", t->text()}, {"size", t->font_size()}};
    if (const LineRenderer* l = o->line()) {
      json pos = json::array();
      // Points are written as stored. When world is false they are relative to the object, and a
      // reader has to add its position.
      for (Vec3 p : l->positions()) pos.push_back(json_vec(p));
      auto col = [](Color c) {
        return json::array({json_float(c.r), json_float(c.g), json_float(c.b), json_float(c.a)});
      };
      obj["line"] = {{"positions", pos},
                     {"widths", {json_float(l->start_width), json_float(l->end_width)}},
                     {"colors", {col(l->start_color), col(l->end_color)}},
                     {"world", l->use_world_space}};
    }
    objects.push_back(obj);
  }
  return {{"scene", engine_.scene_name()}, {"objects", objects}};
}

json ScriptRunner::dump_gui() const {
  json labels = json::array();
  // Labels with empty text are listed too, although the draw list skips them.
  for (const GuiLabel& l : engine_.gui().labels())
    labels.push_back(
        {{"rect",
          {json_float(l.rect.x), json_float(l.rect.y), json_float(l.rect.w), json_float(l.rect.h)}},
         {"text", l.text},
         {"font_size", l.font_size}});
  return labels;
}

}  // namespace eng
