// A headless game with every scene and template registered and the banks loaded, and helpers
// to pose a lesson exercise from queued draws.
#pragma once

#include <string>
#include <vector>

#include "lesson/lesson_controller.h"
#include "lesson/word_banks.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/game_banks.h"
#include "support/harness.h"

namespace lesson_testing {

using namespace kidsums;

struct LessonGame : testing_support::Harness {
  explicit LessonGame(const std::string& language = "ru") {
    auto context = std::make_shared<GameContext>();
    context->banks = testing_support::game_banks();
    scenes::register_game_with(engine, std::move(context));
    backend.set_language(language);
  }
  // Loads the scene with the class level and the queued draws, then runs its first frame.
  void pose(int class_level, const std::vector<float>& draws, const std::string& scene = "1r") {
    GameManager::Instance().SetType(class_level);
    for (float v : draws) engine.random().queue(v);
    engine.load_scene(scene);
    frame();
  }
  LessonController* controller() const {
    eng::GameObject* cam = engine.find("Main Camera");
    return cam ? enabled_lesson_controller(*cam) : nullptr;
  }
  // The cards in the order they were made (left to right).
  std::vector<eng::GameObject*> card_objects() const {
    std::vector<eng::GameObject*> found;
    for (eng::GameObject* o : engine.objects())
      if (o->name().rfind("Ka", 0) == 0) found.push_back(o);
    return found;
  }
  std::vector<std::string> cards() const {
    std::vector<std::string> names;
    for (eng::GameObject* o : card_objects()) names.push_back(o->name());
    return names;
  }
  std::vector<nlohmann::json> prefs_written(const std::string& key) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events("pref"))
      if (e["key"] == key) out.push_back(e);
    return out;
  }
};

}  // namespace lesson_testing
