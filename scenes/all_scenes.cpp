/*
 * Registers the game's scenes and object templates with the engine, one call per group;
 * register_game_with sets the context first, so it is in place while they run.
 */
#include "scenes/scenes.h"

namespace kidsums {

namespace scenes {

void register_game_with(eng::Engine& engine, std::shared_ptr<GameContext> context) {
  engine.set_context(std::move(context));
  register_game(engine);
}

void register_game(eng::Engine& engine) {
  register_manager_demo(engine);
  register_card_templates(engine);
  register_lesson(engine);
  register_main_menu(engine);
  register_gate(engine);
  register_draw(engine);
  register_paint(engine);
  register_effect_templates(engine);
  register_count(engine);
  register_timed(engine);
  register_parents(engine);
}

}  // namespace scenes

}  // namespace kidsums
