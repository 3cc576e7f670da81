#include "menu/main_menu.h"

#include "state/GameManager.h"

void Mainmenu::Start() {
  GameManager& gm = GameManager::Instance();
  gm.SetType(1);
  gm.SetB();  // the firework switch F is left as it is
  layout_.apply(engine());
}
