// The parents' screen "parents", reached from the menu's grown-up button held for 3 s: what
// progress/parents_screen.h shows, the buttons of progress/parents_controls.h, the children of
// progress/parents_children.h, and the home button back to the menu.
#include "progress/parents_children.h"
#include "progress/parents_controls.h"
#include "progress/parents_screen.h"
#include "scenes/background.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

void build_parents(eng::Engine& e) {
  add_main_camera(e);
  add_background(e, "bg/menu");
  // Straight back to the menu: a grown-up leaves here, no advertisement in between.
  // Placed with the screen's buttons (progress/parents_controls.h).
  add_nav_button(e, "Home", "nav/home", scene_names::kMenu, {});
  auto& screen = e.create_object("Parents screen").add<progress::ParentsScreen>();
  auto& controls = e.create_object("Parents controls").add<progress::ParentsControls>();
  controls.screen = &screen;
  auto& children = e.create_object("Parents children").add<progress::ParentsChildren>();
  children.screen = &screen;
  children.controls = &controls;
}

}  // namespace

void register_parents(eng::Engine& engine) {
  engine.register_scene(scene_names::kParents, build_parents);
}

}  // namespace scenes

}  // namespace kidsums
