// The finger-painting scene "paint" and the template of a finished stroke, "zso/xa".
#include "extras/ine.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

void stroke_line(eng::LineRenderer& line, eng::Color colour) {
  line.material.shader = "Sprites/Default";
  line.start_width = line.end_width = 0.2f;
  line.start_color = line.end_color = colour;
  line.use_world_space = true;
}

}  // namespace

void register_paint(eng::Engine& engine) {
  engine.register_template(ine::kStrokeTemplate, [](eng::GameObject& o) {
    stroke_line(o.add_line(), {0.95f, 0.2f, 0.55f, 1});  // a bright pink
  });
  engine.register_scene(scene_names::kPaint, [](eng::Engine& e) {
    add_main_camera(e).camera()->background = {1, 0.97f, 0.88f, 1};
    eng::GameObject& brush = e.create_object("Brush");
    stroke_line(brush.add_line(), {1, 0.55f, 0.1f, 1});  // the open stroke: orange
    brush.add<ine>();
    add_home_button(e);
  });
}

}  // namespace scenes

}  // namespace kidsums
