#include "scenes/scenes.h"

namespace scenes {

void register_game(eng::Engine& engine) {
  register_manager_demo(engine);
}

}  // namespace scenes
