#include "state/game_context.h"

namespace kidsums {

GameContext& GameContext::of(eng::Engine& engine) {
  // Only the game hands the engine a context, and it is always this one.
  if (auto* own = static_cast<GameContext*>(engine.context())) return *own;
  auto made = std::make_shared<GameContext>();
  GameContext& ref = *made;
  engine.set_context(std::move(made));
  return ref;
}

}  // namespace kidsums
