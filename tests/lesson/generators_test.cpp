// Exact exercises from queued draws: the question texts, the right answers, the retries that
// keep their kind, and the bounds of every draw in order.
#include "lesson/generators.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/observer.h"
#include "support/game_banks.h"

using namespace kidsums;

namespace {

using Bounds = std::vector<std::pair<float, float>>;

// Captures the lower and upper limit of each reported draw, in call order, so a test can check the
// range the generator asked for as well as the value it got. The third argument is ignored,
// because the queued values are already known from the case.
class BoundsRecorder : public eng::Observer {
 public:
  void draw(float lo, float hi, float) override { bounds.push_back({lo, hi}); }
  Bounds bounds;
};

// One table row: the values to feed in and the exercise that must come out. Rows are filled by
// position, so a new field belongs at the end with a default value; inserted earlier, it would
// shift the meaning of the values in every row.
struct Case {
  const char* name;
  // The class passed to generate(). The rows cover 1 to 3; other levels have their own test at the
  // end.
  int level;
  int variant;  // index into the variant table: 0 NewPref, 1 NewPref1, 3 NewPref3 ...
  // Values in the order they are drawn, which need not be the order in the text. Fractions are cut
  // toward zero: in {3.5, 12.9, 9.9} for class 3 the kind is 3, the divisor 12 and the quotient 9,
  // and the question reads "108/12 = ". Values of rejected tries stay in the list ahead of the
  // accepted ones.
  std::vector<float> draws;
  // Equals the kind draw cut toward zero, so -0.5 and 0.5 both give 0 and -2.9 gives -2. Where the
  // kind is drawn more than once, the last draw counts.
  int ds;
  // The right answer. For an x question it is x itself, 23 for " x +23 = 46". The sign questions
  // use codes instead: -1 for equal sides, -2 when the left side is less, -3 when it is greater.
  int ot;
  // Compared character by character, trailing blanks included. An empty string means the text is
  // not checked, which some bank rows use to test the answer alone.
  std::string prim;
  // Rows that give this need one pair for each draw, retries included, since the whole list is
  // compared with exact float equality. Rows that leave it out still have the number of their
  // draws checked.
  Bounds bounds = {};  // every draw's bounds in order, when given
};

// The table behind the main test. A retry shows in how many values a row queues. "8 - 2 = " draws
// the kind once, then 4 and 4 (difference 0) and 3 and 7 (difference -4) are rejected before 8 and
// 2 are taken, seven draws in all. The GUI form in class 1 draws the kind again at each try, so
// its "2 + 2 = " row uses three groups of three.
const std::vector<Case>& cases() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the loop that walks it.
  static const std::vector<Case> all = {
      // Class 1.
      {"addition with a zero",
       1,
       0,
       {1.5f, 5.5f, 0.95f},
       1,
       5,
       "5 + 0 = ",
       {{-2.9f, 1.9f}, {0.9f, 9.9f}, {0.9f, 9.9f}}},
      {"0 + 0 and 9 + 9 are drawn again as additions",
       1,
       0,
       {1.0f, 0.95f, 0.95f, 9.9f, 9.9f, 2.0f, 3.0f},
       1,
       5,
       "2 + 3 = "},
      {"a rejected subtraction stays a subtraction",
       1,
       0,
       {0.5f, 4.2f, 4.2f, 3.0f, 7.0f, 8.0f, 2.0f},
       0,
       6,
       "8 - 2 = ",
       {{-2.9f, 1.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f}}},
      {"a kind draw just below 0 truncates to 0", 1, 0, {-0.5f, 5.0f, 2.0f}, 0, 3, "5 - 2 = "},
      {"sign, equal sides, Russian",
       1,
       0,
       {-1.5f, 6.5f, 6.5f},
       -1,
       -1,
       "Вставь знак 6 .. 6",
       {{-2.9f, 1.9f}, {0.8f, 9.9f}, {0.8f, 9.9f}}},
      {"sign, left side greater, German",
       1,
       4,
       {-1.0f, 7.0f, 2.0f},
       -1,
       -3,
       "Zeichen einfügen 7 .. 2"},
      {"sign, left side less, Japanese", 1, 7, {-1.2f, 0.8f, 9.9f}, -1, -2, "記号を挿入 0 .. 9"},
      {"missing number 4, Russian",
       1,
       0,
       {-2.5f, 4.5f},
       -2,
       4,
       "Вставь пропущенное число 0, 1, 2, 3, ..,5, 6, 7, 8, 9, 10, ",
       {{-2.9f, 1.9f}, {0.8f, 9.9f}}},
      {"missing number 0, French",
       1,
       5,
       {-2.9f, 0.8f},
       -2,
       0,
       "Insérer le numéro manquant ..,1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "},
      {"missing number 9, Arabic",
       1,
       10,
       {-2.0f, 9.9f},
       -2,
       9,
       "إدراج العدد المفقود 0, 1, 2, 3, 4, 5, 6, 7, 8, ..,10, "},
      {"missing number 3, Portuguese",
       1,
       8,
       {-2.0f, 3.5f},
       -2,
       3,
       "Insira o número que falta 0, 1, 2, ..,4, 5, 6, 7, 8, 9, 10, "},
      {"missing number, Chinese",
       1,
       11,
       {-2.1f, 1.0f},
       -2,
       1,
       "插入缺少的数 0, ..,2, 3, 4, 5, 6, 7, 8, 9, 10, "},
      {"GUI form draws the kind again at every try",
       1,
       1,
       {0.5f, 4.0f, 4.0f, 1.5f, 9.0f, 9.0f, 1.9f, 2.0f, 2.0f},
       1,
       4,
       "2 + 2 = ",
       {{0, 1.9f},
        {0.8f, 9.9f},
        {0.8f, 9.9f},
        {0, 1.9f},
        {0.9f, 9.9f},
        {0.9f, 9.9f},
        {0, 1.9f},
        {0.9f, 9.9f},
        {0.9f, 9.9f}}},

      // Class 2.
      {"sum of three: 31 is tried again, 30 is taken",
       2,
       0,
       {1.5f, 12.5f, 12.5f, 7.5f, 12.1f, 12.2f, 6.0f},
       1,
       30,
       "12+12+6 = ",
       {{-1.9f, 7.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f}}},
      {"kinds 2, 3, 5 and 6 are drawn again",
       2,
       0,
       {2.5f, 3.0f, 5.5f, 6.9f, 1.0f, 1.0f, 1.0f, 1.0f},
       1,
       3,
       "1+1+1 = ",
       {{-1.9f, 7.9f},
        {-1.9f, 7.9f},
        {-1.9f, 7.9f},
        {-1.9f, 7.9f},
        {-1.9f, 7.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f}}},
      {"sum and difference: 0 and -2 are tried again",
       2,
       0,
       {0.5f, 3.0f, 5.9f, 8.0f, 2.0f, 5.9f, 9.0f, 20.9f, 20.0f, 10.0f},
       0,
       30,
       "20+20-10 = ",
       {{-1.9f, 7.9f},
        {0.8f, 20.9f},
        {5.8f, 20.9f},
        {0.8f, 20.9f},
        {0.8f, 20.9f},
        {5.8f, 20.9f},
        {0.8f, 20.9f},
        {0.8f, 20.9f},
        {5.8f, 20.9f},
        {0.8f, 20.9f}}},
      {"sum and difference may subtract more than the first addend",
       2,
       3,
       {-0.9f, 2.0f, 15.0f, 9.0f},
       0,
       8,
       "2+15-9 = "},
      {"missing addend: x = 0 is tried again, b = 0 is fine",
       2,
       0,
       {7.5f, 0.95f, 5.0f, 7.2f, 0.9f},
       7,
       7,
       " x +0 = 7",
       {{-1.9f, 7.9f}, {0.9f, 23.9f}, {0.9f, 23.9f}, {0.9f, 23.9f}, {0.9f, 23.9f}}},
      {"missing addend, largest sum", 2, 0, {7.9f, 23.9f, 23.9f}, 7, 23, " x +23 = 46"},
      {"sign, second number first, Russian",
       2,
       0,
       {-1.5f, 3.0f, 9.0f, 20.0f},
       -1,
       -2,
       "Вставь знак 9+3 .. 20",
       {{-1.9f, 7.9f}, {0.8f, 19.9f}, {0.8f, 19.9f}, {0.8f, 25.9f}}},
      {"sign: sums 0 and 31 are tried again whatever c is, English",
       2,
       3,
       {-1.9f, 0.8f, 0.8f, 3.0f, 19.9f, 12.0f, 25.9f, 5.0f, 5.0f, 10.0f},
       -1,
       -1,
       "Insert sign 5+5 .. 10"},
      {"sign, left side greater, Portuguese",
       2,
       8,
       {-1.0f, 10.0f, 4.0f, 2.0f},
       -1,
       -3,
       "Inserir sinal 4+10 .. 2"},
      {"bank row 18, English",
       2,
       3,
       {4.5f, 18.9f},
       4,
       4,
       "Masha was 3 dolls and 2 dolls. A few toys she gave her friend, and she remains one toy. "
       "How many toys she gave her friend?",
       {{-1.9f, 7.9f}, {0, 18.9f}}},
      {"bank row 17, English, starts with a Cyrillic Em",
       2,
       3,
       {4.0f, 17.5f},
       4,
       2,
       "Мmom bought one box of ten eggs and 2 eggs. When eaten a few eggs, then 10 eggs left. How "
       "many "
       "eggs eaten?"},
      {"bank row 3, Russian, keeps its trailing blank",
       2,
       0,
       {4.0f, 3.0f},
       4,
       4,
       "Высота пятиэтажного дома - 15 метров, а высота трехэтажного дома - 11 метров. На сколько "
       "метров пятиэтажный дом выше трехэтажного? "},
      {"bank row 8, the largest class-2 answer", 2, 6, {4.0f, 8.5f}, 4, 36, ""},
      {"GUI form: kinds 2 and 3 are drawn again, a sum of three of 25 is tried again",
       2,
       1,
       {2.5f, 3.5f, 1.5f, 12.5f, 12.5f, 1.5f, 1.0f, 1.0f, 1.0f},
       1,
       3,
       "1+1+1 = ",
       {{0, 4.9f},
        {0, 4.9f},
        {0, 4.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f},
        {0.9f, 12.9f}}},
      {"GUI form: sum and difference 21 is tried again",
       2,
       2,
       {0.2f, 12.0f, 12.0f, 3.0f, 12.0f, 12.0f, 4.0f},
       0,
       20,
       "12+12-4 = ",
       {{0, 4.9f},
        {0.8f, 12.9f},
        {0.8f, 12.9f},
        {0.8f, 9.9f},
        {0.8f, 12.9f},
        {0.8f, 12.9f},
        {0.8f, 9.9f}}},
      {"GUI form: bank problems are Russian",
       2,
       1,
       {4.9f, 2.0f},
       4,
       2,
       "Сколько часов в 1/12 суток",
       {{0, 4.9f}, {0, 18.9f}}},

      // Class 3.
      {"division 108 / 12",
       3,
       0,
       {3.5f, 12.9f, 9.9f},
       3,
       9,
       "108/12 = ",
       {{0, 6.9f}, {1.8f, 12.9f}, {1.8f, 9.9f}}},
      {"division by 1", 3, 3, {3.0f, 1.8f, 7.0f}, 3, 7, "7/1 = "},
      {"product: 0 and 80 are tried again",
       3,
       0,
       {2.5f, 0.9f, 15.0f, 4.0f, 20.0f, 6.0f, 13.0f},
       2,
       78,
       "6*13= ",
       {{0, 6.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f}}},
      {"product 2 * 22", 3, 4, {2.0f, 2.0f, 22.9f}, 2, 44, "2*22= "},
      {"missing factor, 9 * 9 is tried again",
       3,
       0,
       {5.5f, 9.9f, 9.9f, 4.0f, 7.0f},
       5,
       4,
       " x * 7 = 28",
       {{0, 6.9f}, {1.4f, 9.9f}, {1.4f, 9.9f}, {1.4f, 9.9f}, {1.4f, 9.9f}}},
      {"missing dividend",
       3,
       0,
       {6.5f, 6.0f, 8.0f},
       6,
       48,
       " x / 6 = 8",
       {{0, 6.9f}, {1.4f, 9.9f}, {1.4f, 9.9f}}},
      {"sum and difference: 0 and 80 are tried again, 79 is taken",
       3,
       0,
       {0.5f, 10.0f, 8.9f, 18.0f, 32.9f, 52.9f, 4.0f, 32.0f, 52.0f, 5.0f},
       0,
       79,
       "32+52-5= ",
       {{0, 6.9f},
        {0.8f, 32.9f},
        {8.8f, 52.9f},
        {0.8f, 52.9f},
        {0.8f, 32.9f},
        {8.8f, 52.9f},
        {0.8f, 52.9f},
        {0.8f, 32.9f},
        {8.8f, 52.9f},
        {0.8f, 52.9f}}},
      {"sum of three: 93 is tried again",
       3,
       0,
       {1.5f, 32.0f, 52.0f, 9.0f, 30.0f, 40.0f, 9.0f},
       1,
       79,
       "30+40+9= ",
       {{0, 6.9f},
        {0.9f, 32.9f},
        {0.9f, 52.9f},
        {0.9f, 9.9f},
        {0.9f, 32.9f},
        {0.9f, 52.9f},
        {0.9f, 9.9f}}},
      {"bank row 35, Russian",
       3,
       0,
       {4.5f, 35.9f},
       4,
       4,
       "У Димы 28 значков. А у Пети 7 значков. Во сколько раз у Димы больше значков?",
       {{0, 6.9f}, {0, 35.9f}}},
      {"bank row 10, German answer \"14 \"", 3, 4, {4.0f, 10.5f}, 4, 14, ""},
      {"bank row 28, German answer \"21 \"", 3, 4, {4.0f, 28.0f}, 4, 21, ""},
      {"GUI form: product 7 * 7 = 49, 5 * 10 is tried again",
       3,
       1,
       {2.0f, 5.0f, 10.0f, 7.0f, 7.0f},
       2,
       49,
       "7*7= ",
       {{0, 4.9f}, {0.9f, 12.9f}, {0.9f, 12.9f}, {0.9f, 12.9f}, {0.9f, 12.9f}}},
      {"GUI form: sum of three 50 is tried again",
       3,
       2,
       {1.0f, 22.0f, 22.0f, 6.0f, 1.0f, 2.0f, 3.0f},
       1,
       6,
       "1+2+3= ",
       {{0, 4.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 9.9f},
        {0.9f, 22.9f},
        {0.9f, 22.9f},
        {0.9f, 9.9f}}},
      {"GUI form: sum and difference",
       3,
       1,
       {0.0f, 22.9f, 22.9f, 0.8f},
       0,
       44,
       "22+22-0= ",
       {{0, 4.9f}, {0.8f, 22.9f}, {0.8f, 22.9f}, {0.8f, 9.9f}}},
      {"GUI form: division as in the scored form", 3, 2, {3.2f, 5.0f, 4.0f}, 3, 4, "20/5 = "},
  };
  return all;
}

class GeneratorCases : public ::testing::Test {
 protected:
  // Runs once, before the first test of this fixture. The result is dropped here; the tests call
  // game_banks() again when they need the banks.
  static void SetUpTestSuite() { testing_support::game_banks(); }
};

// Runs each row through generate() and compares the exercise, the number of draws and, where
// given, their bounds. The checks are EXPECT ones, so one failing row does not hide the rows after
// it.
TEST_F(GeneratorCases, QueuedDrawsGiveTheExactExercise) {
  for (const Case& c : cases()) {
    // Adds the row's name to failure messages, which would otherwise all point at the same few
    // lines.
    SCOPED_TRACE(c.name);
    // Declared before the random source, which is given its address; destruction runs in reverse
    // order, so the recorder outlives its user.
    BoundsRecorder recorder;
    // A new source for each row, so values left over from a failed row cannot leak into the next
    // one.
    eng::Random random(&recorder);
    for (float v : c.draws) random.queue(v);
    lesson::Exercise e =
        lesson::generate(c.level, lesson_variants()[static_cast<std::size_t>(c.variant)],
                         *testing_support::game_banks(), random);
    EXPECT_EQ(e.ds, c.ds);
    EXPECT_EQ(e.ot, c.ot);
    if (!c.prim.empty()) {
      EXPECT_EQ(e.prim, c.prim);
    }
    // Catches a try accepted too early. If 4 - 4 were taken in the "8 - 2 = " row, only three of
    // its seven values would be used and four would remain here.
    EXPECT_EQ(random.queued(), 0u) << "draws left over";
    // The opposite case: an empty queue alone cannot show that the generator went on drawing after
    // the last queued value, but the recorder's count can.
    EXPECT_EQ(recorder.bounds.size(), c.draws.size()) << "more draws than queued";
    if (!c.bounds.empty()) {
      EXPECT_EQ(recorder.bounds, c.bounds);
    }
  }
}

// Checks that the variant's language picks the bank text, while the row and the answer stay the
// same in all languages.
TEST_F(GeneratorCases, BankProblemsShowTheRowOfTheVariantLanguage) {
  // Row 5 of class 3 in every scored variant: the variant's own bank text, answer 38.
  for (DisplayLanguage lang : kAllLanguages) {
    SCOPED_TRACE(to_string(lang));
    eng::Random random;
    // Kind 4 selects a bank problem in class 3; the next value, 5.5, is cut to row 5.
    random.queue(4.0f);
    random.queue(5.5f);
    lesson::Exercise e =
        lesson::generate(3, scored_variant(lang), *testing_support::game_banks(), random);
    EXPECT_EQ(e.ot, 38);
    EXPECT_EQ(e.bank_row, 5);
    // The expected text comes from the same bank, so this proves the choice of row and language
    // but not the wording.
    EXPECT_EQ(e.prim, testing_support::game_banks()->of(3, lang)[5].text);
  }
  // Pins the English wording to a literal, so that a shifted or wrongly loaded bank is noticed.
  // The sum agrees with the answer above: 2 * 7 + 2 * 12 = 38.
  EXPECT_EQ(testing_support::game_banks()->of(3, DisplayLanguage::English)[5].text,
            "Olya bought 2 pens for 7 rubles each and 2 notebooks for 12 rubles each. How much it "
            "spent?");
}

// Levels just outside 1 to 3, and a negative one, must give an empty exercise and leave the random
// source untouched.
TEST(Generators, AnyOtherClassLevelDrawsNothing) {
  for (int level : {0, 4, -1}) {
    eng::Random random;
    // A probe that is meant to stay in the queue; a single draw would consume it.
    random.queue(1.0f);
    lesson::Exercise e =
        lesson::generate(level, lesson_variants()[0], *testing_support::game_banks(), random);
    // Zero is also the kind of a subtraction, so this check says little alone; the empty text and
    // the unused probe show that nothing was generated.
    EXPECT_EQ(e.ds, 0);
    EXPECT_EQ(e.ot, 0);
    EXPECT_EQ(e.prim, "");
    EXPECT_EQ(random.queued(), 1u);
  }
}

}  // namespace
