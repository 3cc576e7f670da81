// The sound effects: what the game plays that is not a voice. They follow the parents'
// "sounds" setting, as the voices follow "voices".
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums {

inline constexpr const char* kFireworkSound = "fx/firework";

// Plays the effect at the world origin, unless sound effects are switched off.
void play_effect(eng::Engine& engine, const std::string& clip);

// On a firework: its burst is heard as it starts. The three cards of one answer each set off
// a firework in the same frame; one of them is heard.
class FireworkSound : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(FireworkSound)
  void awake() override;

 private:
  std::uint64_t frame_ = 0;  // when it went off
};

}  // namespace kidsums
