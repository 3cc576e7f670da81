/*
 * Builds one arithmetic exercise for a class level: it picks a kind, writes the question text and
 * stores the right answer or sign code. generate chooses by class, then the variant's gui flag
 * chooses between a scored and a GUI generator. Where a result can fall out of range, a loop draws
 * again and overwrites the same Exercise until it fits; word problems copy a bank row instead. The
 * one random source is passed all the way down, so adding, dropping or reordering a draw shifts
 * the values that later draws receive.
 */
#include "lesson/generators.h"

#include "lesson/word_banks.h"

namespace kidsums {

namespace lesson {

namespace {

using std::to_string;

// Rewrites all three slots and the count, so after a rejected try nothing of it is left in the
// record.
void keep(Exercise& e, std::int32_t a, std::int32_t b) {
  e.operands = {a, b, 0};
  e.operand_count = 2;
}
void keep(Exercise& e, std::int32_t a, std::int32_t b, std::int32_t c) {
  e.operands = {a, b, c};
  e.operand_count = 3;
}

std::int32_t sign_of(std::int32_t left, std::int32_t right) {
  if (left < right) return kSignLess;
  if (left == right) return kSignEqual;
  return kSignGreater;
}

// The bounds of one draw.
struct Bounds {
  // Both ends go to draw, which truncates, so the fractions set how often the end values come:
  // {0.9, 12.9} gives 0 to 12, with 0 only from the narrow strip between 0.9 and 1.
  float lo, hi;
};

// a + b + c, or a + b - c when last is '-': drawn in that order within their bounds; equals
// ends the question (" = " in class 2, "= " in class 3). Returns the answer.
std::int32_t three_terms(Exercise& e, eng::Random& r, const Bounds (&bounds)[3], char last,
                         const char* equals) {
  // Three separate statements fix the order of the draws; as arguments of one call their order
  // would be left open by C++.
  std::int32_t a = draw(r, bounds[0].lo, bounds[0].hi);
  std::int32_t b = draw(r, bounds[1].lo, bounds[1].hi);
  std::int32_t c = draw(r, bounds[2].lo, bounds[2].hi);
  e.prim = to_string(a) + "+" + to_string(b) + last + to_string(c) + equals;
  e.ot = last == '-' ? a + b - c : a + b + c;
  keep(e, a, b, c);
  return e.ot;
}

// Class 1 addition and subtraction; returns the result the try is judged by.
std::int32_t addition(Exercise& e, eng::Random& r) {
  std::int32_t x = draw(r, 0.9f, 9.9f);
  std::int32_t y = draw(r, 0.9f, 9.9f);
  e.prim = to_string(x) + " + " + to_string(y) + " = ";
  e.ot = x + y;
  keep(e, x, y);
  return e.ot;
}
std::int32_t subtraction(Exercise& e, eng::Random& r) {
  std::int32_t x = draw(r, 0.8f, 9.9f);
  std::int32_t y = draw(r, 0.8f, 9.9f);
  e.prim = to_string(x) + " - " + to_string(y) + " = ";
  // May be zero or negative, as in 3 - 8 = -5; the callers' range check rejects such a try.
  e.ot = x - y;
  keep(e, x, y);
  return e.ot;
}

void bank_problem(Exercise& e, const Banks& banks, int level, DisplayLanguage lang,
                  eng::Random& r) {
  const Bank& b = banks.of(level, lang);
  // Truncated, these limits give rows 0 to 18 for class 2 and 0 to 35 for class 3, so a bank needs
  // at least 19 or 36 rows. Change the limit together with the bank's length.
  float hi = level == 2 ? 18.9f : 35.9f;
  std::int32_t row = draw(r, 0.f, hi);
  e.bank_row = row;
  e.prim = b[static_cast<std::size_t>(row)].text;
  e.ot = b[static_cast<std::size_t>(row)].answer;
}

bool in(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  return v >= lo && v <= hi;
}

Exercise class1_scored(const LessonVariant& v, eng::Random& r) {
  Exercise e;
  // Lies outside the drawn kinds (-2 to 1), so the loop can tell that the kind is still to be
  // drawn. Later tries keep the kind and change only the numbers.
  e.ds = -10;  // no kind yet
  for (;;) {
    // Truncation toward zero maps everything between -1 and 1 to 0, so subtraction is drawn about
    // twice as often as each other kind.
    if (e.ds == -10) e.ds = draw(r, -2.9f, 1.9f);
    std::int32_t result = 0;
    if (e.ds == kAddition) {
      result = addition(e, r);
    } else if (e.ds == kSubtraction) {
      result = subtraction(e, r);
    } else if (e.ds == kInsertSign) {
      std::int32_t x = draw(r, 0.8f, 9.9f);
      std::int32_t y = draw(r, 0.8f, 9.9f);
      e.ot = sign_of(x, y);
      e.prim = v.sign_text + to_string(x) + " .. " + to_string(y);
      keep(e, x, y);
      // A sign question has no numeric result to limit, so a value inside the range accepts its
      // first try.
      result = 1;
    } else {
      break;  // missing number
    }
    // Keeps answers within 1 to 10: 7 + 8 = 15 and 4 - 4 = 0 are both drawn again.
    if (in(result, 1, 10)) return e;
  }
  std::int32_t m = draw(r, 0.8f, 9.9f);
  e.prim = v.missing_text;
  // The gap m is 0 to 9 while the list runs to 10, so the last number is always shown. With m = 4
  // the text reads "0, 1, 2, 3, ..,5, " and so on; completed_question looks for exactly "..,", so
  // the two must change together.
  for (std::int32_t i = 0; i <= 10; ++i)
    e.prim += i == m ? std::string("..,") : to_string(i) + ", ";
  e.ot = m;
  e.operands = {m, 0, 0};
  e.operand_count = 1;
  return e;
}

// Additions and subtractions only, the kind drawn again at every try.
Exercise class1_gui(eng::Random& r) {
  Exercise e;
  for (;;) {
    e.ds = draw(r, 0.f, 1.9f);
    std::int32_t result = e.ds == kAddition ? addition(e, r) : subtraction(e, r);
    if (in(result, 1, 10)) return e;
  }
}

Exercise class2_scored(const LessonVariant& v, const Banks& banks, eng::Random& r) {
  Exercise e;
  // Drawn until it is a kind of class 2.
  e.ds = kProduct;
  // Starting from a rejected kind makes the loop draw at least once. Of the drawn -1 to 7 it lets
  // through -1, 0, 1, 4 and 7.
  while (e.ds == kProduct || e.ds == kDivision || e.ds == kMissingFactor ||
         e.ds == kMissingDividend)
    e.ds = draw(r, -1.9f, 7.9f);
  if (e.ds == kBankProblem) {
    bank_problem(e, banks, 2, v.language, r);
    return e;
  }
  for (;;) {
    std::int32_t result = 0;
    if (e.ds == kMissingAddend) {
      std::int32_t x = draw(r, 0.9f, 23.9f);
      std::int32_t b = draw(r, 0.9f, 23.9f);
      e.prim = " x +" + to_string(b) + " = " + to_string(x + b);
      e.ot = x;
      keep(e, x, b);
      // Only the missing number is judged, so just x = 0 is retried; the printed total may pass
      // 30, as in 23 + 23 = 46.
      result = x;
    } else if (e.ds == kSumOfThree) {
      result = three_terms(e, r, {{0.9f, 12.9f}, {0.9f, 12.9f}, {0.9f, 12.9f}}, '+', " = ");
    } else if (e.ds == kSumAndDifference) {
      result = three_terms(e, r, {{0.8f, 20.9f}, {5.8f, 20.9f}, {0.8f, 20.9f}}, '-', " = ");
    } else {  // insert the sign; the second number drawn stands first
      std::int32_t a = draw(r, 0.8f, 19.9f);
      std::int32_t b = draw(r, 0.8f, 19.9f);
      std::int32_t c = draw(r, 0.8f, 25.9f);
      std::int32_t s = a + b;
      // With a = 3, b = 8 and c = 9 the text is "8+3 .. 9" and the code is kSignGreater, since 11
      // > 9. The operands still keep the draw order 3, 8, 9.
      e.ot = sign_of(s, c);
      e.prim = v.sign_text + to_string(b) + "+" + to_string(a) + " .. " + to_string(c);
      keep(e, a, b, c);
      // The left sum is judged because ot holds a negative sign code here, which would never pass
      // the range check.
      result = s;
    }
    if (in(result, 1, 30)) return e;
  }
}

Exercise class2_gui(const Banks& banks, eng::Random& r) {
  Exercise e;
  // Drawn until it is a kind of the class 2 GUI lesson.
  e.ds = kProduct;
  while (e.ds == kProduct || e.ds == kDivision) e.ds = draw(r, 0.f, 4.9f);
  if (e.ds == kBankProblem) {
    // GUI lessons take the Russian bank whatever the variant's language; LessonController::take
    // makes the same choice when it copies the bank.
    bank_problem(e, banks, 2, DisplayLanguage::Russian, r);
    return e;
  }
  for (;;) {
    if (e.ds == kSumOfThree)
      three_terms(e, r, {{0.9f, 12.9f}, {0.9f, 12.9f}, {0.9f, 12.9f}}, '+', " = ");
    else
      three_terms(e, r, {{0.8f, 12.9f}, {0.8f, 12.9f}, {0.8f, 9.9f}}, '-', " = ");
    if (in(e.ot, 1, 20)) return e;
  }
}

// Division: one try always suffices.
void division(Exercise& e, eng::Random& r) {
  // The divisor is at least 1 and the dividend is built as a product, so the division has no
  // remainder: d = 6 and q = 7 give "42/6 = " with answer 7.
  std::int32_t d = draw(r, 1.8f, 12.9f);
  std::int32_t q = draw(r, 1.8f, 9.9f);
  e.prim = to_string(d * q) + "/" + to_string(d) + " = ";
  e.ot = q;
  keep(e, d, q);
}

Exercise class3_scored(const LessonVariant& v, const Banks& banks, eng::Random& r) {
  Exercise e;
  e.ds = draw(r, 0.f, 6.9f);
  if (e.ds == kBankProblem) {
    bank_problem(e, banks, 3, v.language, r);
    return e;
  }
  if (e.ds == kDivision) {
    division(e, r);
    return e;
  }
  for (;;) {
    std::int32_t result = 0;
    if (e.ds == kMissingDividend) {
      std::int32_t p = draw(r, 1.4f, 9.9f);
      std::int32_t q = draw(r, 1.4f, 9.9f);
      e.prim = " x / " + to_string(p) + " = " + to_string(q);
      e.ot = p * q;
      keep(e, p, q);
      // Factors run from 1 to 9, so only 9 * 9 = 81 exceeds the limit of 79 and is drawn again.
      result = p * q;
    } else if (e.ds == kMissingFactor) {
      std::int32_t p = draw(r, 1.4f, 9.9f);
      std::int32_t q = draw(r, 1.4f, 9.9f);
      e.prim = " x * " + to_string(q) + " = " + to_string(p * q);
      e.ot = p;
      keep(e, p, q);
      // The product shown is judged, not the answer p, so the limit applies to the largest number
      // in the question.
      result = p * q;
    } else if (e.ds == kSumOfThree) {
      result = three_terms(e, r, {{0.9f, 32.9f}, {0.9f, 52.9f}, {0.9f, 9.9f}}, '+', "= ");
    } else if (e.ds == kSumAndDifference) {
      result = three_terms(e, r, {{0.8f, 32.9f}, {8.8f, 52.9f}, {0.8f, 52.9f}}, '-', "= ");
    } else {  // product
      // Either factor can be 0 to 22, so many tries fail: 0 * 5 is too small and 9 * 9 too large,
      // while 4 * 19 = 76 is kept.
      std::int32_t p = draw(r, 0.9f, 22.9f);
      std::int32_t q = draw(r, 0.9f, 22.9f);
      e.prim = to_string(p) + "*" + to_string(q) + "= ";
      e.ot = p * q;
      keep(e, p, q);
      result = e.ot;
    }
    if (in(result, 1, 79)) return e;
  }
}

Exercise class3_gui(const Banks& banks, eng::Random& r) {
  Exercise e;
  // Gives kinds 0 to 4 only; the missing factor and missing dividend appear in the scored form
  // alone.
  e.ds = draw(r, 0.f, 4.9f);
  if (e.ds == kBankProblem) {
    bank_problem(e, banks, 3, DisplayLanguage::Russian, r);
    return e;
  }
  if (e.ds == kDivision) {
    division(e, r);
    return e;
  }
  for (;;) {
    if (e.ds == kSumOfThree) {
      three_terms(e, r, {{0.9f, 22.9f}, {0.9f, 22.9f}, {0.9f, 9.9f}}, '+', "= ");
    } else if (e.ds == kSumAndDifference) {
      three_terms(e, r, {{0.8f, 22.9f}, {0.8f, 22.9f}, {0.8f, 9.9f}}, '-', "= ");
    } else {
      std::int32_t p = draw(r, 0.9f, 12.9f);
      std::int32_t q = draw(r, 0.9f, 12.9f);
      e.prim = to_string(p) + "*" + to_string(q) + "= ";
      e.ot = p * q;
      keep(e, p, q);
    }
    // The kind stays fixed during the retries; only its numbers change until the answer is 1 to
    // 49.
    if (in(e.ot, 1, 49)) return e;
  }
}

}  // namespace

Exercise generate_class1(const LessonVariant& v, eng::Random& random) {
  // Takes no banks because neither form of class 1 has word problems.
  return v.gui ? class1_gui(random) : class1_scored(v, random);
}
Exercise generate_class2(const LessonVariant& v, const Banks& banks, eng::Random& random) {
  return v.gui ? class2_gui(banks, random) : class2_scored(v, banks, random);
}
Exercise generate_class3(const LessonVariant& v, const Banks& banks, eng::Random& random) {
  return v.gui ? class3_gui(banks, random) : class3_scored(v, banks, random);
}

Exercise generate(int class_level, const LessonVariant& v, const Banks& banks,
                  eng::Random& random) {
  switch (class_level) {
    case 1:
      return generate_class1(v, random);
    case 2:
      return generate_class2(v, banks, random);
    case 3:
      return generate_class3(v, banks, random);
    default:
      return {};
  }
}

}  // namespace lesson

}  // namespace kidsums
