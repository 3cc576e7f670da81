// The answer card of the timed exercise: handles taps like the lesson's card but only reports
// the outcome to the game2 on "Main Camera" (1 right, 2 wrong); no score, no voice, no reload.
// The timed exercise adds it to each card at run time in place of the card's ka_p.
#pragma once

#include "cards/answer_card.h"

namespace kidsums {

class ka_p2 : public cards::AnswerCard {
 public:
  KIDSUMS_BEHAVIOUR(ka_p2)

 private:
  void right_answer(eng::GameObject& tapped) override;
  void wrong_answer(eng::GameObject& tapped) override;
  void pressed_back() override;
  void report(int outcome);
};

}  // namespace kidsums
