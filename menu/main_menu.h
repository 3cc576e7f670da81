// The menu's set-up: every time the menu scene is set up, the next lesson starts at class 1
// with an empty running score. It also keeps the menu laid out for the window's shape.
#pragma once

#include "menu/menu_layout.h"
#include "platform/engine.h"

namespace kidsums {

class Mainmenu : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Mainmenu)
  void start() override;
  void update() override { layout_.apply(engine()); }

 private:
  menu::MenuLayout layout_;
};

}  // namespace kidsums
