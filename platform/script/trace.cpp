/*
 * Turns engine events into lines of JSON. The event methods only gather their own fields; write()
 * adds the frame, time and event name, taking the first two from the engine given to set_engine(),
 * and sends the line to the stream. Floats go through json_float() first, which keeps their digits
 * short.
 */
#include "platform/script/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/engine.h"

namespace eng {

using nlohmann::json;

// The shortest decimal that reads back as f.
#ifdef __EMSCRIPTEN__
// Its libc++ has no float to_chars. The fewest digits that read back as f, rounded to nearest;
// beside a power of two, where the gap below is half the gap above, the next such number up can
// read back when the nearest does not. A whole number is then written in full when that is no
// longer, as to_chars does.
static void shortest(char (&buf)[32], float f) {
  const double d = f;
  // Nine significant digits tell all 32-bit floats apart, so a finite value returns from within
  // the loop.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, d);
    if (std::strtof(buf, nullptr) != f) {
      // The digits are read as a whole number, past any minus sign: 1.2e+03 gives mantissa 12 and
      // exponent 3 - 1 = 2, so the next number up to try is 13e2.
      long long mantissa = 0;
      const char* c = buf + (f < 0);
      for (; *c != 'e'; ++c)
        if (*c != '.') mantissa = mantissa * 10 + (*c - '0');
      int exponent = std::atoi(c + 1) - (digits - 1);
      std::snprintf(buf, sizeof buf, "%s%llde%d", f < 0 ? "-" : "", mantissa + 1, exponent);
      if (std::strtof(buf, nullptr) != f) continue;
    }
    if (std::fabs(d) < 1e18 && d == std::trunc(d)) {
      char whole[32];
      int fixed = std::snprintf(whole, sizeof whole, "%.0f", d);
      // The right side is the length of the scientific form: sign, digits, a point if there are
      // several, and four for an exponent such as e+05. So 100 (3 against 5) is written in full,
      // while 100000 (6 against 5) stays 1e+05.
      if (fixed <= (f < 0) + digits + (digits > 1) + 4) std::memcpy(buf, whole, fixed + 1);
    }
    return;
  }
}
#else
static void shortest(char (&buf)[32], float f) {
  // to_chars writes no terminator, but strtod in json_float() needs one.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  *end = '\0';
}
#endif

json json_float(float f) {
  char buf[32];
  shortest(buf, f);
  // Widening 0.1f directly would give 0.10000000149011612; reading its shortest text as a double
  // gives 0.1.
  double d = std::strtod(buf, nullptr);
  // So 3.0 is written as 3 and -0.0 as 0, while 0.5 stays a fraction.
  if (d == static_cast<double>(static_cast<long long>(d)) && d > -1e15 && d < 1e15)
    return static_cast<long long>(d);  // integers without a fraction
  return d;
}

json json_vec(Vec3 v) {
  return json::array({json_float(v.x), json_float(v.y), json_float(v.z)});
}

void TraceWriter::write(const std::string& ev, json fields) {
  json line = json::object();
  // Until an engine is set, events carry frame 0 and time 0.
  line["frame"] = engine_ ? engine_->time().frame_count : 0;
  line["t"] = engine_ ? engine_->time().realtime : 0.0;
  line["ev"] = ev;
  // Copied last, so a field named frame, t or ev would replace the value set above.
  for (auto& [k, v] : fields.items()) line[k] = v;
  // Indent -1 keeps the object on one line; replace puts U+FFFD for invalid UTF-8, where dump()
  // would otherwise throw.
  out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

void TraceWriter::scene_loaded(const std::string& name) {
  write("scene", {{"name", name}});
}
void TraceWriter::log(const std::string& text) {
  write("log", {{"text", text}});
}
void TraceWriter::draw(float lo, float hi, float value) {
  write("draw", {{"lo", json_float(lo)}, {"hi", json_float(hi)}, {"value", json_float(value)}});
}
void TraceWriter::created(const std::string& name, const std::string& tmpl, Vec3 at) {
  write("create", {{"name", name}, {"template", tmpl}, {"at", json_vec(at)}});
}
void TraceWriter::renamed(const std::string& from, const std::string& to) {
  write("rename", {{"from", from}, {"to", to}});
}
void TraceWriter::destroyed(const std::string& name) {
  write("destroy", {{"name", name}});
}
void TraceWriter::hidden(const std::string& name) {
  write("hide", {{"name", name}});
}
void TraceWriter::enabled(const std::string& object, const std::string& behaviour, bool on) {
  write("enable", {{"object", object}, {"behaviour", behaviour}, {"enabled", on}});
}
void TraceWriter::added(const std::string& object, const std::string& behaviour) {
  write("add", {{"object", object}, {"behaviour", behaviour}});
}
void TraceWriter::sound(const std::string& clip, Vec3 at) {
  write("sound", {{"clip", clip}, {"at", json_vec(at)}});
}
void TraceWriter::missing(const std::string& kind, const std::string& path) {
  write("missing", {{"kind", kind}, {"path", path}});
}
void TraceWriter::text(const std::string& object, const std::string& text, int size) {
  write("text", {{"object", object}, {"text", text}, {"size", size}});
}
void TraceWriter::picture(const std::string& object, const std::string& picture) {
  write("picture", {{"object", object}, {"picture", picture}});
}
void TraceWriter::pref(const std::string& key, int value) {
  write("pref", {{"key", key}, {"value", value}});
}
void TraceWriter::saved() {
  write("save", json::object());
}
void TraceWriter::url(const std::string& url) {
  write("url", {{"url", url}});
}
void TraceWriter::quit() {
  write("quit", json::object());
}
void TraceWriter::app(const std::string& event) {
  write("app", {{"event", event}});
}
// Keys that do not apply are left out: unit when empty, size and position unless the call is
// create_banner, request when the call carries none.
void TraceWriter::ad(const AdCall& call) {
  json f = {{"call", call.call}};
  if (!call.unit.empty()) f["unit"] = call.unit;
  if (call.call == "create_banner") {
    f["size"] = json::array({call.width, call.height});
    f["position"] = call.position;
  }
  if (const auto& r = call.request)
    f["request"] = {{"child_directed", r->child_directed},
                    {"max_content_rating", r->max_content_rating},
                    {"device_identifiers", r->device_identifiers},
                    {"interstitial_at_launch", r->interstitial_at_launch},
                    {"placements_on_screen", r->placements_on_screen},
                    {"close_within_seconds", r->close_within_seconds}};
  write("ad", f);
}

}  // namespace eng
