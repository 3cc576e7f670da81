// Tap counting: every tapped object that is not an answer card disappears and the voice
// numbered by the running count is played ("sound/sound1" for the first tap). Kart, on
// "Main Camera", holds the count of the scene; anima handles the taps; CountShow shows the
// count and celebrates the tenth.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums {

class Kart : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Kart)
  void start() override { count = 0; }

  std::int32_t count = 0;  // taps counted in this scene
};

class anima : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(anima)
  void update() override;

  std::string name_go;  // the object of the last tap handled
};

// Shows the count of the Kart on "Main Camera" as a big number that grows with each tap. The
// tenth is celebrated: a burst of the firework "pp" at once, the praise of the right-answer
// voice once the number has been said, and then the button that offers to count again.
class CountShow : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(CountShow)
  static constexpr std::int32_t kCelebrated = 10;
  static constexpr int kFirstSize = 60, kSizeStep = 9;  // font size of 1, and per tap more
  static constexpr double kPraiseAfter = 0.8;           // s, once "ten" has been said
  static constexpr double kOfferAfter = 2.5;            // s, once the praise is under way

  void update() override;

  eng::GameObject* number = nullptr;  // carries the text that shows the count
  eng::GameObject* again = nullptr;   // the button to count again, hidden until the tenth

 private:
  void celebrate();

  std::int32_t shown_ = 0;  // the count on show
};

}  // namespace kidsums
