// Every scene and template of the game, registered with an engine by name.
#pragma once

#include <memory>

#include "platform/engine.h"
#include "state/game_context.h"

namespace kidsums {

namespace scenes {

// Registers all scenes and templates; the engine's game context is its own, made empty on
// first use (the game's banks loaded when first asked for, its own advertising units).
void register_game(eng::Engine& engine);
// The same with the game context the app built, handed to the engine.
void register_game_with(eng::Engine& engine, std::shared_ptr<GameContext> context);

// One function per scene file.
void register_manager_demo(eng::Engine& engine);
void register_card_templates(eng::Engine& engine);
void register_lesson(eng::Engine& engine);
void register_main_menu(eng::Engine& engine);
void register_gate(eng::Engine& engine);
void register_draw(eng::Engine& engine);
void register_paint(eng::Engine& engine);
void register_effect_templates(eng::Engine& engine);
void register_count(eng::Engine& engine);
void register_timed(eng::Engine& engine);
void register_parents(eng::Engine& engine);

}  // namespace scenes

}  // namespace kidsums
