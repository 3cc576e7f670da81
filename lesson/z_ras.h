// The variant selectors of the lesson scenes. Placed first on "Main Camera", a selector
// enables the lesson variant of the display language before any variant runs its creation,
// and at its set-up sets the scale factor of the immediate-mode GUI.
#pragma once

#include "platform/engine.h"

namespace kidsums {

// The lesson scene's selector: all ten display languages.
class z_ras : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(z_ras)
  void awake() override;
  void start() override;

  // Screen height / 480, shared by every scene; 0 until the first z_ras is set up.
  static inline float koff = 0;
};

// The timed exercise's selector: Russian (NewPref) or English (NewPref3) only.
class z_ras2 : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(z_ras2)
  void awake() override;
  void start() override;

  // Its own scale factor; nothing reads it.
  static inline float koff = 0;
};

}  // namespace kidsums
