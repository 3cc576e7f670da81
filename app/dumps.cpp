/*
 * Registers three named dumps with the script runner, each a callback that reads the state of the
 * game when it is called and returns it as JSON. The manager and lesson dumps look their object up
 * anew and give null when there is none; the history dump goes through the engine's recorder to
 * the answer record. The callbacks capture nothing, so they keep no pointer to a game object
 * between calls.
 */
#include "app/dumps.h"

#include "lesson/lesson_controller.h"
#include "progress/recorder.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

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
    eng::GameObject* cam = e.find(kMainCamera);
    // The scene may have no main camera, and the camera no enabled lesson controller; both cases
    // end as JSON null.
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
  runner.add_dump("history", [](eng::Engine& e) -> nlohmann::json {
    progress::AnswerRecord& record = progress::recorder_of(e).record();
    // Taken once, so that the three lists below are about the same child.
    std::int64_t child = record.active().id;
    // Made as arrays from the start: a child without answers gives [] and not null.
    nlohmann::json answers = nlohmann::json::array(), days = nlohmann::json::array(),
                   kinds = nlohmann::json::array();
    for (const progress::Answer& a : record.last_answers(child, 50))
      answers.push_back({{"day", a.day},
                         {"class", a.klass},
                         {"kind", a.kind},
                         {"prim", a.question},
                         {"ot", a.right_value},
                         {"given", a.given},
                         {"right", a.right},
                         {"seconds", eng::json_float(static_cast<float>(a.seconds))}});
    for (const progress::DayCount& d : record.days(child, progress::stamp_now(e).day, 14))
      days.push_back({{"day", d.day}, {"answers", d.answers}, {"right", d.right}});
    for (const progress::KindCount& k : record.kinds(child))
      kinds.push_back(
          {{"class", k.klass}, {"kind", k.kind}, {"answers", k.answers}, {"right", k.right}});
    return {
        {"child", record.active().name}, {"answers", answers}, {"days", days}, {"kinds", kinds}};
  });
}
