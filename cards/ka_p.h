// The answer card of the lesson: records the answer in the game manager, speaks the right- or
// wrong-answer voice of the display language and, after a right answer, reloads the lesson
// scene, with the rising "shar" and a firework first when the firework switch is on. The card
// the child tapped shows the answer (green, or a red shake), the board the completed question,
// and the answer joins the row of recent answers.
#pragma once

#include <string>

#include "cards/answer_card.h"
#include "cards/card_look.h"

namespace kidsums {

class ka_p : public cards::AnswerCard {
 public:
  KIDSUMS_BEHAVIOUR(ka_p)
  void update() override;

  std::string audio;  // the voice of the last answer; empty when it was missing

 private:
  void right_answer(eng::GameObject& tapped) override;
  void wrong_answer(eng::GameObject& tapped) override;
  void load_voice(const std::string& path);
  void play_voice();
  void Next1();
  void Next2();
  void Next3();

  cards::CardLook look_;  // of this card, when it is the one tapped
};

}  // namespace kidsums
