// What the game's scenes share for one engine: the word-problem banks, the advertising units
// and the game manager's slot. The app builds it once (banks loaded and units read at start)
// and hands it to the scene registry; a program that hands none over (a test) gets an empty
// one on first use, whose banks are then loaded when first asked for.
#pragma once

#include <memory>

#include "platform/engine.h"

namespace kidsums {

namespace lesson {
class Banks;
}
namespace ads {
struct AdUnits;
}
class GameManager;

struct GameContext : eng::Context {
  std::shared_ptr<const lesson::Banks> banks;  // none: the game's own, loaded on first use
  std::shared_ptr<const ads::AdUnits> units;   // none: the game's own units
  GameManager* manager = nullptr;              // the live game manager, if there is one
  bool voices = true;

  // The context of that engine; an empty one is made and handed to it when it has none.
  static GameContext& of(eng::Engine& engine);
  // The context of the engine the game runs in.
  static GameContext& current() { return of(eng::Engine::current()); }
};

}  // namespace kidsums
