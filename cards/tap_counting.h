// Tap counting: every tapped object that is not an answer card disappears and the voice
// numbered by the running count is played ("sound/sound1" for the first tap). Kart, on
// "Main Camera", holds the count of the scene; anima handles the taps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums {

class Kart : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Kart)
  void start() override { count = 0; }

  std::int32_t count = 0;  // taps counted in this scene
};

class anima : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(anima)
  void update() override;

  std::string name_go;  // the object of the last tap handled
};

}  // namespace kidsums
