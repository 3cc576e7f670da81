/*
 * Plays sound effects at the world origin while the game context's sounds switch is on, and lets a
 * burst be heard once per frame.
 */
#include "state/sound_effects.h"

#include "state/game_context.h"

namespace kidsums {

void play_effect(eng::Engine& engine, const std::string& clip) {
  if (GameContext::of(engine).sounds) engine.play_clip_at_point(clip, {0, 0, 0});
}

void FireworkSound::awake() {
  frame_ = engine().time().frame_count + 1;  // the frame it went off in, from 1
  // An earlier firework of this frame already holds the same number; one not yet awake still holds
  // 0, which never matches.
  for (const eng::GameObject* o : engine().objects())
    if (const auto* other = o->get<FireworkSound>();
        other && other != this && other->frame_ == frame_)
      return;
  play_effect(engine(), kFireworkSound);
}

}  // namespace kidsums
