// The tap-counting scene: ten different things spread over the screen; each tap makes one
// vanish and a voice says how many have been counted so far.
#include "cards/tap_counting.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

void register_count(eng::Engine& engine) {
  engine.register_scene(scene_names::kCount, [](eng::Engine& e) {
    eng::GameObject& cam = add_main_camera(e);
    cam.add<Kart>();
    cam.add<anima>();
    struct Thing {
      const char* name;
      eng::Vec3 at;
    };
    // Two loose rows, clear of the home button in the top-left corner.
    static const Thing things[] = {{"apple", {-6, 2.2f, 0}},   {"ball", {-3, 1.4f, 0}},
                                   {"balloon", {0, 2.6f, 0}},  {"car", {3, 1.6f, 0}},
                                   {"duck", {6, 2.3f, 0}},     {"fish", {-6, -2.1f, 0}},
                                   {"flower", {-3, -2.8f, 0}}, {"heart", {0, -1.6f, 0}},
                                   {"star", {3, -2.6f, 0}},    {"sun", {6, -1.7f, 0}}};
    constexpr float kSize = 154.f / kPicturePixelsPerUnit;  // the pictures are 154 px
    for (const Thing& t : things) {
      eng::GameObject& o = e.create_object(t.name, t.at);
      o.add_sprite(std::string("count/") + t.name, {kSize, kSize});
      o.add_collider({kSize, kSize});
    }
    add_home_button(e);
  });
}

}  // namespace scenes

}  // namespace kidsums
