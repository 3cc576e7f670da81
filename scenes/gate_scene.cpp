// The interstitial gates: "gate", the way back to the menu that play scenes take, and
// "gate_test", its twin on the advertising network's test unit.
#include "ads/gate.h"
#include "scenes/background.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

template <class Gate>
void build_gate(eng::Engine& e) {
  add_main_camera(e);
  add_background(e, "bg/menu");
  e.create_object("Gate").add<Gate>();
}

}  // namespace

void register_gate(eng::Engine& engine) {
  engine.register_scene(scene_names::kGate, build_gate<u>);
  engine.register_scene(scene_names::kGateTest, build_gate<are>);
}

}  // namespace scenes

}  // namespace kidsums
