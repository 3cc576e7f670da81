// The small picture buttons that take a child between scenes: no words, so that no language
// is left out.
#pragma once

#include <string>

#include "platform/engine.h"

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

}  // namespace scenes

}  // namespace kidsums
