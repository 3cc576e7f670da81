#include "app/web_probe.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "lesson/lesson_controller.h"
#include "platform/engine.h"
#include "state/scene_names.h"

using namespace kidsums;

namespace {

eng::Engine* probed = nullptr;

// The centre of an object on the canvas in pixels from its top-left corner: its UI button's
// rectangle, else its world position.
nlohmann::json canvas_point(const eng::Engine& e, const eng::GameObject& o) {
  float h = static_cast<float>(e.screen_height());
  if (const eng::Button* b = o.button()) {
    eng::Rect r = e.ui_rect(b->rect);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  eng::Vec3 s = e.world_to_screen_point(o.position());
  return {s.x, h - s.y};
}

}  // namespace

void set_probe_engine(eng::Engine* engine) {
  probed = engine;
}

// The game's state as JSON: {"scene", "screen": [w, h], "lesson": {"ot" (the right answer),
// "prim", "slots"} or null, "prefs": the store, "objects": {name: [x, y]} for the active objects
// with a collider or a button}. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kidsums_probe() {
  static std::string out;
  if (!probed) return "null";
  eng::Engine& e = *probed;
  nlohmann::json objects = nlohmann::json::object();
  for (eng::GameObject* o : e.objects())
    if (o->active_self() && !o->destroying() && (o->button() || o->collider()) &&
        !objects.contains(o->name()))
      objects[o->name()] = canvas_point(e, *o);
  nlohmann::json lesson = nullptr;
  eng::GameObject* cam = e.find(kMainCamera);
  if (LessonController* c = cam ? enabled_lesson_controller(*cam) : nullptr)
    lesson = {{"ot", c->ot}, {"prim", c->prim}, {"slots", {c->slots[0], c->slots[1], c->slots[2]}}};
  out = nlohmann::json{{"scene", e.scene_name()},
                       {"screen", {e.screen_width(), e.screen_height()}},
                       {"lesson", lesson},
                       {"prefs", e.prefs().values()},
                       {"objects", objects}}
            .dump();
  return out.c_str();
}
