// What the game's scenes share for one engine: the word-problem banks, the advertising units,
// the game manager's slot, the answer record and the parents' settings. The app builds it once
// (banks loaded and units read at start) and hands it to the scene registry; a program that hands
// none over (a test) gets an empty one on first use, whose banks are then loaded when first asked
// for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/engine.h"

namespace kidsums {

namespace lesson {
class Banks;
}
namespace ads {
struct AdUnits;
}
namespace progress {
class Recorder;
}
class GameManager;

struct GameContext : eng::Context {
  std::shared_ptr<const lesson::Banks> banks;  // none: the game's own, loaded on first use
  std::shared_ptr<const ads::AdUnits> units;   // none: the game's own units
  GameManager* manager = nullptr;              // the live game manager, if there is one
  // The answer record and what feeds it; none: one in memory, made on first use.
  std::shared_ptr<progress::Recorder> recorder;
  // The parents' settings: voices read aloud, sound effects, the timed exercise in the menu.
  bool voices = true;
  bool sounds = true;
  bool timed_in_menu = true;
  // Writes the parents' settings back to the settings file; none: they last until the game ends.
  // Throws std::runtime_error when they cannot be written.
  std::function<void(const GameContext&)> save_settings;
  // The folder of the store, where an exported history goes; empty: there is none.
  std::filesystem::path data_folder;

  // The context of that engine; an empty one is made and handed to it when it has none.
  static GameContext& of(eng::Engine& engine);
  // The context of the engine the game runs in.
  static GameContext& current() { return of(eng::Engine::current()); }
};

}  // namespace kidsums
