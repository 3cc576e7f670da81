/*
 * Builds picture buttons that load a scene by name when clicked; the home button is one with fixed
 * picture, place and target.
 */
#include "scenes/navigation.h"

#include "scenes/scene_kit.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

eng::GameObject& add_nav_button(eng::Engine& e, const std::string& name, const std::string& picture,
                                const std::string& scene, eng::UiRect rect) {
  eng::GameObject& o = e.create_object(name);
  NavButton& nav = o.add<NavButton>();
  nav.scene = scene;
  // The click holds a reference to nav, so nav lives on the button's own object.
  wire(o, nav, &NavButton::Fun, rect);
  eng::Image& image = o.add_image();
  image.rect = rect;
  image.set_picture(picture);
  return o;
}

eng::GameObject& add_home_button(eng::Engine& e) {
  return add_nav_button(e, "Home", "nav/home", scene_names::kGate, {{0, 0}, {36, 36}, {56, 56}});
}

}  // namespace scenes

}  // namespace kidsums
