// What the twelve lesson variants differ in: the texts of the class-1 generator, the language
// of the word-problem banks, the voice prompt, how the mark is kept, the bound of the second
// wrong value, and whether the question is shown as a label or in the GUI pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/display_language.h"

namespace kidsums {

struct LessonVariant {
  const char* type;              // the behaviour's type name, e.g. "NewPref4"
  DisplayLanguage language;      // the language of its texts and banks
  const char* sign_text;         // starts an insert-the-sign question
  const char* missing_text;      // starts a missing-number question
  const char* prompt;            // the voice prompt played at set-up
  bool writes_hig;               // stores the mark under "hig" at set-up
  bool writes_highscore;         // stores the mark under "highscore" when destroyed
  std::int32_t wrong_hi_class2;  // upper bound of the second wrong value's draw, class 2
  std::int32_t wrong_hi_class3;  // the same for class 3
  bool gui;  // a GUI variant: the simpler generators, the question drawn in the GUI pass, no mark
};

// Indexed by the number in the type name: 0 NewPref, 1 NewPref1, ..., 11 NewPref11.
inline constexpr std::size_t kVariantCount = 12;
const std::array<LessonVariant, kVariantCount>& lesson_variants();

// The scored variant of a display language (NewPref3 for English).
const LessonVariant& scored_variant(DisplayLanguage lang);

}  // namespace kidsums
