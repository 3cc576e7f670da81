// The runner's game-specific dumps.
#pragma once

#include "platform/script/runner.h"

void add_game_dumps(eng::ScriptRunner& runner);
