// The question as it reads once answered: a table of the texts each generator makes, and every
// exercise the generators pose in every variant completed without its gap.
#include "lesson/completed_question.h"

#include <gtest/gtest.h>

#include <string>

#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "platform/random.h"
#include "support/game_banks.h"

using namespace kidsums;
using lesson::completed_question;

namespace {

// The kind of exercise decides where the answer goes. Sums get it at the end, and a bank problem
// on a new line. A sign replaces the two dots, a missing number takes the place of "..," together
// with its comma and a blank, and a missing operand replaces the x, leaving the blanks around it.
TEST(CompletedQuestion, EachKindGetsItsAnswerInItsPlace) {
  struct Case {
    std::string prim;
    int ds;
    // For a sign exercise this is one of the sign codes and not a number to print: kSignGreater
    // must come out as ">".
    int ot;
    std::string done;
  };
  // The last row needs care: the controller tests pose "32+52-5= " with ds 0 as well, so the class
  // number cannot tell an empty question from a sum. With nothing posed, no 0 may be appended.
  const Case cases[] = {
      {"3 + 4 = ", lesson::kAddition, 7, "3 + 4 = 7"},
      {"9 - 9 = ", lesson::kSubtraction, 0, "9 - 9 = 0"},
      {"12+5-3 = ", lesson::kSumAndDifference, 14, "12+5-3 = 14"},
      {"30+40+9= ", lesson::kSumOfThree, 79, "30+40+9= 79"},
      {"7*8= ", lesson::kProduct, 56, "7*8= 56"},
      {"56/8 = ", lesson::kDivision, 7, "56/8 = 7"},
      {"Insert sign 7 .. 2", lesson::kInsertSign, lesson::kSignGreater, "Insert sign 7 > 2"},
      {"Insert sign 3+4 .. 9", lesson::kInsertSign, lesson::kSignLess, "Insert sign 3+4 < 9"},
      {"إدراج علامة 5 .. 5", lesson::kInsertSign, lesson::kSignEqual, "إدراج علامة 5 = 5"},
      {"Insert the missing number 0, 1, ..,3, 4, ", lesson::kMissingNumber, 2,
       "Insert the missing number 0, 1, 2, 3, 4, "},
      {"Insert the missing number 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ..,", lesson::kMissingNumber, 10,
       "Insert the missing number 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "},
      {" x +5 = 12", lesson::kMissingAddend, 7, " 7 +5 = 12"},
      {" x * 4 = 12", lesson::kMissingFactor, 3, " 3 * 4 = 12"},
      {" x / 3 = 4", lesson::kMissingDividend, 12, " 12 / 3 = 4"},
      {"How many legs have 3 ducks?", lesson::kBankProblem, 6, "How many legs have 3 ducks?\n6"},
      {"", 0, 0, ""},  // no class chosen: nothing posed, nothing to complete
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prim);
    EXPECT_EQ(completed_question(c.prim, c.ds, c.ot), c.done);
  }
}

// Every question that the generators pose, in every variant and class level, loses its gap and
// shows its answer (or its sign).
TEST(CompletedQuestion, EveryPosedQuestionIsCompleted) {
  const lesson::Banks& banks = *testing_support::game_banks();
  for (const LessonVariant& v : lesson_variants()) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(std::string(v.type) + " class " + std::to_string(level));
      eng::Random random;
      // Fixed seeds, 107, 207 and 307 for the three classes, make a failure repeatable. The
      // generator is made anew for each variant and class.
      random.seed(static_cast<std::uint64_t>(level) * 100 + 7);
      for (int i = 0; i < 300; ++i) {
        lesson::Exercise e = lesson::generate(level, v, banks, random);
        std::string done = completed_question(e.prim, e.ds, e.ot);
        SCOPED_TRACE(e.prim);
        // An unchanged text would mean that neither a gap was filled nor an answer appended.
        EXPECT_NE(done, e.prim);
        // These are the three forms a gap takes in the questions: the place of a sign, of a number
        // in a row, and of an operand.
        for (const char* gap : {" .. ", "..,", " x "})
          EXPECT_EQ(done.find(gap), std::string::npos) << "gap " << gap << " left in " << done;
        if (e.ds == lesson::kInsertSign) {
          // Any code other than equal or less is taken for greater. The blanks are part of what is
          // looked for, as the sign stands between two numbers.
          const char* sign = e.ot == lesson::kSignEqual  ? " = "
                             : e.ot == lesson::kSignLess ? " < "
                                                         : " > ";
          EXPECT_NE(done.find(sign), std::string::npos) << done;
        } else {
          // The number may stand anywhere in the text here; its exact place is checked by the
          // table in the test above.
          EXPECT_NE(done.find(std::to_string(e.ot)), std::string::npos) << done;
        }
      }
    }
  }
}

}  // namespace
