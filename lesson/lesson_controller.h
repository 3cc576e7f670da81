// The lesson controller: poses one exercise when the lesson scene is created, lays out three
// answer cards at set-up, speaks the lesson prompt, shows the question and records the mark.
// It exists as twelve language variants (NewPref, NewPref1 ... NewPref11), each its own
// behaviour type, that share this record and differ by a variant table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lesson/board_layout.h"
#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "platform/engine.h"
#include "state/display_language.h"

namespace kidsums {

class LessonController : public eng::Behaviour {
 public:
  // The exercise record and the controller's own state, in this order.
  std::int32_t num_animal = 0;
  std::int32_t temp = 0;
  eng::GUISkin* mySkin = nullptr;
  std::int32_t num_chis = 0;  // the right answer the cards compare with
  std::int32_t num_lin = 0;
  eng::Vec2 pos;
  float posx = 0, posy = 0;
  float shagx = 0;
  std::array<std::array<std::string, 3>, 8> names_an;
  std::int32_t rr = 0;
  std::string prim;
  std::int32_t ds = 0;
  std::int32_t ot = 0;
  std::int32_t a = 0;
  std::vector<std::array<std::string, 2>> lis;
  std::int32_t highsc = 0;
  eng::GameObject* gtext = nullptr;
  eng::Text* text = nullptr;

  // The three answer values in their final slots (after the slot swap).
  std::array<std::int32_t, 3> slots{};
  // How far from the middle the board may grow in a tall window, in world units (0: to the
  // view's edges); set in the scene.
  float board_reach = 0;

  const LessonVariant& variant() const { return *variant_; }

  // Creation: the animal row, the class level, the exercise, the board's place.
  void awake() override;
  // Set-up: the mark (scored variants), the answer values, the cards, the prompt, the question.
  void start() override;
  // The quit key: the back key on Android; the question kept on the board when the window's
  // shape changes.
  void update() override;
  // GUI variants: the question drawn in the immediate-mode GUI.
  void on_gui() override;
  // Scored variants: the mark of the set-up stored under "highscore".
  void on_destroy() override;

  // The exercise was answered right: the board shows the question completed ("3 + 4 = 7").
  void show_answered();

  // The generators of class levels 1, 2 and 3; they set ds, ot and prim (and lis for a word
  // problem).
  void Gener_pr();
  void Gener_pr2();
  void Gener_pr3();

 protected:
  explicit LessonController(const LessonVariant& variant) : variant_(&variant) {}

 private:
  void make_answer_values();
  void lay_out_cards();
  void take(const lesson::Exercise& e, int class_level);
  std::int32_t draw(float lo, float hi);

  const LessonVariant* variant_;
  bool answered_ = false;
  std::string answered_text_;  // the question completed, once answered
  bool skin_reported_ = false;
  lesson::BoardLayout board_layout_;
};

// The twelve variants, each its own behaviour type.
#define KIDSUMS_LESSON_VARIANT(Name, index)                \
  class Name final : public LessonController {             \
   public:                                                 \
    KIDSUMS_BEHAVIOUR(Name)                                \
    Name() : LessonController(lesson_variants()[index]) {} \
  };
KIDSUMS_LESSON_VARIANT(NewPref, 0)
KIDSUMS_LESSON_VARIANT(NewPref1, 1)
KIDSUMS_LESSON_VARIANT(NewPref2, 2)
KIDSUMS_LESSON_VARIANT(NewPref3, 3)
KIDSUMS_LESSON_VARIANT(NewPref4, 4)
KIDSUMS_LESSON_VARIANT(NewPref5, 5)
KIDSUMS_LESSON_VARIANT(NewPref6, 6)
KIDSUMS_LESSON_VARIANT(NewPref7, 7)
KIDSUMS_LESSON_VARIANT(NewPref8, 8)
KIDSUMS_LESSON_VARIANT(NewPref9, 9)
KIDSUMS_LESSON_VARIANT(NewPref10, 10)
KIDSUMS_LESSON_VARIANT(NewPref11, 11)
#undef KIDSUMS_LESSON_VARIANT

// The scored variant that a display language reads its right answer from (Russian NewPref,
// German NewPref4, ..., English NewPref3) on that object, or null when the object has none.
LessonController* lesson_variant_for(const eng::GameObject& object, DisplayLanguage lang);

// The enabled lesson controller on that object (any of the twelve), or null.
LessonController* enabled_lesson_controller(const eng::GameObject& object);

}  // namespace kidsums
