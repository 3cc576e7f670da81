// The window backend on SDL's off-screen video driver with an engine over it, for tests of what
// the window does, and a scene of one moving picture, so that every frame has something new to
// show.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "support/scoped_env.h"

namespace sdl_support {

// Moves its object by step every frame while moving is on.
class Mover : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Mover)
  void update() override {
    if (moving) game_object().translate(step);
  }
  bool moving = true;
  eng::Vec3 step{0.01f, 0, 0};
};

struct OffscreenWindow {
  // First, so that the driver is chosen before the window opens and dropped after it closes.
  testing_support::ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
  eng::sdl::SdlBackend backend{{}};
  eng::Engine engine{backend};

  // Loads a scene of the main camera and what build adds.
  void load(const std::function<void(eng::Engine&)>& build) {
    engine.register_scene("s", [build](eng::Engine& e) {
      e.create_object("Main Camera", {0, 0, -10}).add_camera();
      build(e);
    });
    engine.load_scene("s");
  }
  // Loads a scene of the main camera and the object name showing picture at size, moving.
  void load_mover(const std::string& name, const std::string& picture, eng::Vec2 size,
                  eng::Vec3 at = {}) {
    load([=](eng::Engine& e) {
      eng::GameObject& o = e.create_object(name, at);
      o.add_sprite(picture, size);
      o.add<Mover>();
    });
  }
  Mover& mover(const std::string& name) { return *engine.find(name)->get<Mover>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(1.0 / 60);
  }
};

}  // namespace sdl_support
