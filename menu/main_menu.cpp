#include "menu/main_menu.h"

#include "state/game_manager.h"

namespace kidsums {

void Mainmenu::start() {
  GameManager& gm = GameManager::Instance();
  gm.SetType(1);
  gm.SetB();  // the firework switch F is left as it is
  layout_.apply(engine());
}

}  // namespace kidsums
