// The menu's set-up: every time the menu scene is set up, the next lesson starts at class 1
// with an empty running score.
#pragma once

#include "platform/engine.h"

class Mainmenu : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Mainmenu)
  void Start() override;
};
