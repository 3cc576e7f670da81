// The tap-counting scene: ten different things spread over the screen; each tap makes one
// vanish, a voice says how many have been counted so far, and the count stands in the middle
// as a big number. After the tenth a button offers to count again.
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
    CountShow& show = cam.add<CountShow>();
    struct Thing {
      const char* name;
      eng::Vec3 at;
    };
    // Two loose rows along the top and the bottom, clear of the home button in the top-left
    // corner, leaving the middle to the count.
    static const Thing things[] = {{"apple", {-6, 3.1f, 0}},   {"ball", {-3, 2.7f, 0}},
                                   {"balloon", {0, 3.2f, 0}},  {"car", {3, 2.7f, 0}},
                                   {"duck", {6, 3.1f, 0}},     {"fish", {-6, -2.9f, 0}},
                                   {"flower", {-3, -3.3f, 0}}, {"heart", {0, -2.8f, 0}},
                                   {"star", {3, -3.3f, 0}},    {"sun", {6, -2.9f, 0}}};
    constexpr float kSize = 154.f / kPicturePixelsPerUnit;  // the pictures are 154 px
    for (const Thing& t : things) {
      eng::GameObject& o = e.create_object(t.name, t.at);
      o.add_sprite(std::string("count/") + t.name, {kSize, kSize});
      o.add_collider({kSize, kSize});
    }
    eng::GameObject& number = e.create_object("Count");
    eng::Text& text = number.add_text();
    text.rect = {{0.5f, 0.5f}, {0, -4}, {400, 170}};
    text.color = {0.3f, 0.22f, 0.62f, 1};
    show.number = &number;
    show.again = &add_nav_button(e, "Again", "nav/again", scene_names::kCount,
                                 {{0.5f, 0.5f}, {0, 150}, {110, 110}});
    show.again->set_active(false);
    add_home_button(e);
  });
}

}  // namespace scenes

}  // namespace kidsums
