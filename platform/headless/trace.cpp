/*
 * Writes reported events as JSON, one object to a line. Each event method picks an event name and
 * its fields, then hands them to write(), which adds the frame number, the time and the name and
 * sends the line to out_. Positions and drawn values go through json_float first, which keeps
 * their numbers short.
 */
#include "platform/headless/trace.h"

#include <charconv>
#include <cstdlib>

#include "platform/engine.h"

namespace eng {

using nlohmann::json;

// Goes through the shortest text that reads back as the same float, so 0.1f comes out as 0.1 and
// not 0.10000000149011612. Whole values become integers: 3.0f gives 3.
json json_float(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  *end = '\0';
  double d = std::strtod(buf, nullptr);
  if (d == static_cast<double>(static_cast<long long>(d)) && d > -1e15 && d < 1e15)
    return static_cast<long long>(d);  // integers without a fraction
  return d;
}

json json_vec(Vec3 v) {
  return json::array({json_float(v.x), json_float(v.y), json_float(v.z)});
}

void TraceWriter::write(const std::string& ev, json fields) {
  json line = json::object();
  // With no engine set, the stamp is frame 0 and time 0.
  line["frame"] = engine_ ? engine_->time().frameCount : 0;
  line["t"] = engine_ ? engine_->time().realtime : 0.0;
  line["ev"] = ev;
  // Copied last, so a field named frame, t or ev would overwrite the stamp.
  for (auto& [k, v] : fields.items()) line[k] = v;
  // Invalid UTF-8 in a name or text becomes the replacement character, where the default handler
  // would throw. The indent of -1 keeps the object on one line.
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
void TraceWriter::ad(const AdCall& call) {
  // The unit is left out when empty, and size and position are written only for create_banner.
  json f = {{"call", call.call}};
  if (!call.unit.empty()) f["unit"] = call.unit;
  if (call.call == "create_banner") {
    f["size"] = json::array({call.width, call.height});
    f["position"] = call.position;
  }
  write("ad", f);
}

}  // namespace eng
