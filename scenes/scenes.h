// Every scene and template of the game, registered with an engine by name.
#pragma once

#include "platform/engine.h"

namespace scenes {

// Registers all scenes and templates.
void register_game(eng::Engine& engine);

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

}  // namespace scenes
