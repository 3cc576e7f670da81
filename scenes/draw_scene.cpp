// The line-drawing scene "draw": one line drawn with the finger, on a light background, and a
// button that clears it.
#include "extras/draw_line.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

void register_draw(eng::Engine& engine) {
  engine.register_scene(scene_names::kDraw, [](eng::Engine& e) {
    // Light, but not so light that the additive green and red vanish in it.
    add_main_camera(e).camera()->background = {0.62f, 0.58f, 0.78f, 1};
    DrawLine& line = e.create_object("DrawLine").add<DrawLine>();
    add_clear_button(e, line, &DrawLine::clear);
    add_home_button(e);
  });
}

}  // namespace scenes

}  // namespace kidsums
