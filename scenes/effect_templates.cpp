// Templates of the effects that the answer cards and the timed exercise create: the rising
// "shar", the firework "pp", and the result pictures of the timed exercise.
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/sound_effects.h"

namespace kidsums {

namespace scenes {

namespace {

void sprite_template(eng::Engine& e, const std::string& picture, eng::Vec2 size, int order) {
  e.register_template(picture, [picture, size, order](eng::GameObject& o) {
    o.add_sprite(picture, size).order = order;
  });
}

}  // namespace

void register_effect_templates(eng::Engine& engine) {
  sprite_template(engine, "shar", picture_size(144, 211), 3);
  engine.register_template("pp", [](eng::GameObject& o) {
    eng::ParticleBurst& burst = o.add_particles();
    burst.picture = "pp/spark";
    burst.count = 120;
    burst.speed = 4;
    burst.lifetime = 3;
    burst.colors = {{1, 0.2f, 0.2f, 1}, {1, 0.85f, 0.1f, 1}, {0.2f, 1, 0.3f, 1},
                    {0.2f, 0.6f, 1, 1}, {1, 0.3f, 0.9f, 1},  {1, 1, 1, 1}};
    o.add<FireworkSound>();
  });
  // The paint splat lies under the result picture beside it.
  sprite_template(engine, "le/paintsplat", picture_size(576, 480), 1);
  // The result pictures stand at x = 7; the camera of the timed exercise sees up to x = 9 in
  // every window shape, so 2.4 units keep them whole.
  sprite_template(engine, "le/k1", {2.4f, 2.4f}, 2);
  sprite_template(engine, "le/k2", {2.4f, 2.4f}, 2);
}

}  // namespace scenes

}  // namespace kidsums
