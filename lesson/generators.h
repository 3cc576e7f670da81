// The three exercise generators of the lesson (class levels 1, 2 and 3) in their scored and
// GUI forms. Each makes one exercise from draws of the given random source, in a fixed order,
// each draw a uniform real truncated toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/random.h"

namespace kidsums {

namespace lesson {

// Exercise kinds (ds).
inline constexpr std::int32_t kMissingNumber = -2;    // class 1
inline constexpr std::int32_t kInsertSign = -1;       // classes 1 and 2; ot is a sign code
inline constexpr std::int32_t kSubtraction = 0;       // class 1
inline constexpr std::int32_t kAddition = 1;          // class 1
inline constexpr std::int32_t kSumAndDifference = 0;  // classes 2 and 3
inline constexpr std::int32_t kSumOfThree = 1;        // classes 2 and 3
inline constexpr std::int32_t kProduct = 2;           // class 3
inline constexpr std::int32_t kDivision = 3;          // class 3
inline constexpr std::int32_t kBankProblem = 4;       // classes 2 and 3
inline constexpr std::int32_t kMissingFactor = 5;     // class 3
inline constexpr std::int32_t kMissingDividend = 6;   // class 3
inline constexpr std::int32_t kMissingAddend = 7;     // class 2

// Sign codes: how the left side compares with the right side.
inline constexpr std::int32_t kSignEqual = -1;
inline constexpr std::int32_t kSignLess = -2;
inline constexpr std::int32_t kSignGreater = -3;

struct Exercise {
  std::int32_t ds = 0;  // kind
  std::int32_t ot = 0;  // right answer, or a sign code
  std::string prim;     // question text
  int bank_row = -1;    // the bank row of a word problem
  // The numbers of the accepted try in the order they were drawn (for statistics).
  std::array<std::int32_t, 3> operands{};
  int operand_count = 0;
};

// (int) of a draw from [lo, hi]: truncation toward zero.
inline std::int32_t draw(eng::Random& random, float lo, float hi) {
  return static_cast<std::int32_t>(random.range(lo, hi));
}

Exercise generate_class1(const LessonVariant& v, eng::Random& random);
Exercise generate_class2(const LessonVariant& v, const Banks& banks, eng::Random& random);
Exercise generate_class3(const LessonVariant& v, const Banks& banks, eng::Random& random);

// The generator of a class level (1 to 3); any other level gives the empty exercise (kind 0,
// answer 0, no text) without drawing.
Exercise generate(int class_level, const LessonVariant& v, const Banks& banks, eng::Random& random);

}  // namespace lesson

}  // namespace kidsums
