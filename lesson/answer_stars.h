// The row of the last answers of the running score, centred under the board: a gold star for
// each right answer, a grey one for each wrong one, the newest on the right, so that the child
// sees how it is going in a lesson that has no end. The row stands between the board and the
// cards where there is room for it, and under the cards in a window too tall for that (the
// board then grows down to the cards).
#pragma once

#include <array>

#include "platform/engine.h"
#include "state/game_manager.h"

namespace kidsums {

namespace lesson {

class AnswerStars : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(AnswerStars)
  static constexpr const char* kPicture = "lesson/star";  // white, tinted by the answer
  static constexpr float kSize = 0.5f;                    // world units
  static constexpr eng::Color kRight{1, 0.78f, 0.1f, 1};
  static constexpr eng::Color kWrong{0.6f, 0.62f, 0.66f, 1};
  static constexpr eng::Color kNone{1, 1, 1, 0};  // a place not yet answered: not drawn

  void update() override;

  // One object per place, left to right, each with a sprite; set in the scene.
  std::array<eng::GameObject*, GameManager::kRecentAnswers> stars{};
};

}  // namespace lesson

}  // namespace kidsums
