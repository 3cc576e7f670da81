// The small picture buttons that take a child between scenes: no words, so that no language
// is left out.
#pragma once

#include <string>

#include "platform/engine.h"
#include "scenes/scene_kit.h"

namespace kidsums {

namespace scenes {

// Loads its scene when its button is clicked.
class NavButton : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(NavButton)
  void Fun() { engine().load_scene(scene); }
  std::string scene;
};

// A round picture button at a place of the 480-high layout that loads a scene.
eng::GameObject& add_nav_button(eng::Engine& e, const std::string& name, const std::string& picture,
                                const std::string& scene, eng::UiRect rect);

// The home button of a play scene: top-left corner, goes through the gate to the menu.
eng::GameObject& add_home_button(eng::Engine& e);

// The clear button of a drawing scene, "Clear" in the top-right corner: clicks a method of
// the behaviour that owns the page.
inline constexpr eng::UiRect kClearButton{{1, 0}, {-36, 36}, {56, 56}};
template <class B>
eng::GameObject& add_clear_button(eng::Engine& e, B& page, void (B::*clear)()) {
  eng::GameObject& o = e.create_object("Clear");
  wire(o, page, clear, kClearButton);
  eng::Image& image = o.add_image();
  image.rect = kClearButton;
  image.set_picture("nav/clear");
  return o;
}

}  // namespace scenes

}  // namespace kidsums
