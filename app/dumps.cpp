#include "app/dumps.h"

#include "lesson/lesson_controller.h"
#include "state/game_manager.h"

using namespace kidsums;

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
  runner.add_dump("lesson", [](eng::Engine& e) -> nlohmann::json {
    eng::GameObject* cam = e.find("Main Camera");
    LessonController* c = cam ? enabled_lesson_controller(*cam) : nullptr;
    if (!c) return nullptr;
    return {{"variant", std::string(c->type())},
            {"a", c->a},
            {"ds", c->ds},
            {"ot", c->ot},
            {"prim", c->prim},
            {"num_chis", c->num_chis},
            {"num_animal", c->num_animal},
            {"rr", c->rr},
            {"slots", nlohmann::json::array({c->slots[0], c->slots[1], c->slots[2]})}};
  });
}
