// What every answer card does with a tap: the press movement and its undo 1 s later, the test
// whether the tapped object is a card ("Ka" in its name) and whether it is the right one
// ("Ka" followed by the right answer), and the lift of the object "shar". A card does not
// check that the tap is on itself: every card handles every tap of the scene.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums {

class LessonController;

namespace cards {

class AnswerCard : public eng::Behaviour {
 public:
  void start() override;
  void update() override;
  void on_mouse_up() override;

  std::int32_t num_chis = 0;  // the right answer, copied from the lesson at set-up
  std::string name_go;        // the object of the last tap this card handled
  bool anim = false;          // a tap was handled in the last frame

 protected:
  // The tapped card is passed on: every card handles every tap, and a card may show the
  // answer on the card that was tapped.
  virtual void right_answer(eng::GameObject& tapped) = 0;
  virtual void wrong_answer(eng::GameObject& tapped) = 0;
  // Runs after the undo of a press movement.
  virtual void pressed_back() {}

  LessonController* lesson_ = nullptr;  // whose right answer was copied at set-up

 private:
  void handle_tap(eng::GameObject& tapped);
  void WithDelay(std::uint64_t moved);
  void lift_shar();
};

}  // namespace cards

}  // namespace kidsums
