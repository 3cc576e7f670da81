// The lesson controller: poses one exercise when the lesson scene is created, lays out three
// answer cards at set-up, speaks the lesson prompt, shows the question and records the mark.
// It exists as twelve language variants (NewPref, NewPref1 ... NewPref11), each its own
// behaviour type, that share this record and differ by a variant table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "state/DisplayLanguage.h"

struct LessonVariant;  // the per-variant differences (texts, voice, bounds, score handling)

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

  const LessonVariant& variant() const { return *variant_; }

 protected:
  explicit LessonController(const LessonVariant& variant) : variant_(&variant) {}

 private:
  const LessonVariant* variant_;
};

// The scored variant that a display language reads its right answer from (Russian NewPref,
// German NewPref4, ..., English NewPref3) on that object, or null when the object has none.
LessonController* lesson_variant_for(const eng::GameObject& object, DisplayLanguage lang);

// The enabled lesson controller on that object (any of the twelve), or null.
LessonController* enabled_lesson_controller(const eng::GameObject& object);
