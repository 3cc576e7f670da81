// The answer card of the lesson: records the answer in the game manager, speaks the right- or
// wrong-answer voice of the display language and, after a right answer, reloads the lesson
// scene, with the rising "shar" and a firework first when the firework switch is on.
#pragma once

#include <string>

#include "cards/answer_card.h"

namespace kidsums {

class ka_p : public cards::AnswerCard {
 public:
  KIDSUMS_BEHAVIOUR(ka_p)

  std::string audio;  // the voice of the last answer; empty when it was missing

 private:
  void right_answer() override;
  void wrong_answer() override;
  void load_voice(const std::string& path);
  void play_voice();
  void Next1();
  void Next2();
  void Next3();
};

}  // namespace kidsums
