#include "lesson/answer_stars.h"

#include <algorithm>
#include <string>

namespace kidsums {

namespace lesson {

namespace {
// Made once: the lookup runs every frame, and a waiting lesson allocates nothing.
const std::string kBoard = "0_9175c_99c9df4b_orig";
// The cards stand at y = -3 and are 2.4 units high.
constexpr float kCardsTop = -1.8f, kCardsBottom = -4.2f;
constexpr float kMargin = 0.06f;  // at least this much clear above and below the row
constexpr float kStep = 0.6f;     // from one star's centre to the next
}  // namespace

void AnswerStars::update() {
  // The row's height follows the board, which the lesson sizes for the window's shape.
  float y = kCardsBottom - kMargin - kSize / 2;
  if (eng::GameObject* board = engine().find(kBoard); board && board->sprite()) {
    float bottom = board->position().y - board->sprite()->size.y / 2;
    if (bottom - kCardsTop >= kSize + 2 * kMargin) y = (bottom + kCardsTop) / 2;
  }
  // Without a manager there is no answer yet; none is made here just to look.
  const GameManager* gm = GameManager::existing();
  std::size_t answers = gm ? gm->recent.size() : 0;
  float middle = static_cast<float>(std::max<std::size_t>(answers, 1) - 1) / 2;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    eng::GameObject* star = stars[i];
    if (!star || !star->sprite()) continue;
    star->set_position({(static_cast<float>(i) - middle) * kStep, y, 0});
    star->sprite()->tint = i < answers ? (gm->recent[i] ? kRight : kWrong) : kNone;
  }
}

}  // namespace lesson

}  // namespace kidsums
