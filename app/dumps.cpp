#include "app/dumps.h"

#include "state/GameManager.h"

void add_game_dumps(eng::ScriptRunner& runner) {
  runner.add_dump("manager", [](eng::Engine&) -> nlohmann::json {
    GameManager* gm = GameManager::existing();
    if (!gm) return nullptr;
    return {{"gametype", gm->gametype},
            {"Ba", gm->Ba},
            {"B1", gm->B1},
            {"F", gm->F},
            {"first", gm->first},
            {"state", to_string(gm->gameState)}};
  });
}
