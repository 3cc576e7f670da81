/*
 * Picks the ad units from the game context when it holds some, else the built-in defaults.
 */
#include "ads/units.h"

#include "state/game_context.h"

namespace kidsums {

namespace ads {

const AdUnits& units(eng::Engine& engine) {
  static const AdUnits game_units;
  const GameContext& context = GameContext::of(engine);
  return context.units ? *context.units : game_units;
}

}  // namespace ads

}  // namespace kidsums
