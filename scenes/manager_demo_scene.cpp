// A diagnostic scene: a camera and an object with GameManagerTest, which drives and logs the
// game state.
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

void register_manager_demo(eng::Engine& engine) {
  engine.register_scene(scene_names::kManagerDemo, [](eng::Engine& e) {
    add_main_camera(e);
    e.create_object("State").add<GameManagerTest>();
  });
}

}  // namespace scenes

}  // namespace kidsums
