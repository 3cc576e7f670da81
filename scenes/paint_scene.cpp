// The finger-painting scene "paint" and the template of a finished stroke, "zso/xa": a page,
// the brush, six paint pots down the right edge and the clear button in the top-right corner.
#include <string>

#include "extras/ine.h"
#include "extras/palette.h"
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

// The pots stand one under the other below the clear button, in pixels of the 480-high layout
// from the top-right corner.
constexpr float kPotsX = -40, kFirstPotY = 112, kPotStep = 60;

}  // namespace

void register_paint(eng::Engine& engine) {
  engine.register_template(ine::kStrokeTemplate, [](eng::GameObject& o) {
    // A stroke is finished in the colour of the pot chosen (without a palette: the first).
    const Palette* palette = nullptr;
    if (eng::GameObject* p = o.engine().find("Palette")) palette = p->get<Palette>();
    stroke_line(o.add_line(), palette ? palette->colour() : Palette::kColours[0]);
  });
  engine.register_scene(scene_names::kPaint, [](eng::Engine& e) {
    add_main_camera(e).camera()->background = {1, 0.97f, 0.88f, 1};
    eng::GameObject& brush = e.create_object("Brush");
    stroke_line(brush.add_line(), Palette::kColours[0]);  // the open stroke
    ine& brush_behaviour = brush.add<ine>();
    eng::GameObject& palette_object = e.create_object("Palette");
    Palette& palette = palette_object.add<Palette>();
    palette.brush = &brush_behaviour;
    for (std::size_t i = 0; i < palette.pots.size(); ++i) {
      eng::GameObject& pot = e.create_object("Pot" + std::to_string(i + 1));
      PaintPot& click = pot.add<PaintPot>();
      click.palette = &palette;
      click.index = i;
      eng::UiRect rect{{1, 0},
                       {kPotsX, kFirstPotY + kPotStep * static_cast<float>(i)},
                       {Palette::kPot, Palette::kPot}};
      wire(pot, click, &PaintPot::pick, rect);
      eng::Image& image = pot.add_image();
      image.rect = rect;
      image.set_picture("paint/pot");
      image.tint = Palette::kColours[i];
      palette.pots[i] = &pot;
    }
    add_clear_button(e, palette, &Palette::clear);
    add_home_button(e);
  });
}

}  // namespace scenes

}  // namespace kidsums
