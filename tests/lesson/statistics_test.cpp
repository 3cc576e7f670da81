// Many generated exercises against the exact chances of their kinds, numbers and bank rows.
// A bound off by 0.1, a rounding instead of a truncation or a retry that redraws the kind
// moves some share by far more than the five standard deviations allowed here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "support/game_banks.h"

using namespace kidsums;

namespace {

using Dist = std::map<int, double>;

// The chance that a real drawn uniformly from [lo, hi] truncates toward zero to k.
double weight(double lo, double hi, int k) {
  // Truncation toward zero sends [k, k + 1) to a positive k and (k - 1, k] to a negative one,
  // while 0 collects everything between -1 and 1 and so is twice as wide.
  double a = k > 0 ? k : (k == 0 ? -1.0 : k - 1.0);
  double b = k >= 0 ? k + 1.0 : static_cast<double>(k);
  // A value whose interval misses the range gets a negative overlap, raised here to 0: for k = 10
  // in [0.8, 9.9] it is 9.9 - 10.
  double len = std::max(0.0, std::min(b, hi) - std::max(a, lo));
  return len / (hi - lo);
}

// Holds just the values that can come out, which expect_shares relies on to reject others. For
// [0.9, 9.9] the keys are 0 to 9: 0 weighs 0.1 / 9, 9 weighs 0.9 / 9 and the rest 1 / 9. The loop
// runs one past each end, and zero weights are dropped.
Dist draw_dist(double lo, double hi) {
  Dist d;
  for (int k = static_cast<int>(std::floor(lo)) - 1; k <= static_cast<int>(hi) + 1; ++k)
    if (double w = weight(lo, hi, k); w > 0) d[k] = w;
  return d;
}

// The distribution of the first of two independent draws given that accept(x, y) holds.
Dist first_given(const Dist& x, const Dist& y, const std::function<bool(int, int)>& accept) {
  // Adds up the joint weight of the accepted pairs under their first value, then divides by the
  // total. This is also the distribution after redrawing both numbers until a pair passes, since
  // the tries are independent.
  Dist out;
  double total = 0;
  for (auto [a, wa] : x)
    for (auto [b, wb] : y)
      if (accept(a, b)) {
        out[a] += wa * wb;
        total += wa * wb;
      }
  for (auto& [k, w] : out) w /= total;
  return out;
}

// Checks both directions: a counted value must be possible, and a possible value that never came
// up counts as 0. Each count is treated as binomial with mean np and variance np(1 - p); the extra
// 1 keeps the window open when the deviation is close to 0.
void expect_shares(const std::map<int, long>& counts, long n, const Dist& exact,
                   const std::string& what) {
  long seen = 0;
  for (auto [k, c] : counts) {
    seen += c;
    EXPECT_TRUE(exact.count(k)) << what << ": value " << k << " should never come out";
  }
  EXPECT_EQ(seen, n) << what;
  for (auto [k, p] : exact) {
    auto it = counts.find(k);
    double got = it == counts.end() ? 0 : static_cast<double>(it->second);
    double mean = static_cast<double>(n) * p;
    double sd = std::sqrt(static_cast<double>(n) * p * (1 - p));
    EXPECT_NEAR(got, mean, 5 * sd + 1) << what << ": value " << k;
  }
}

// per_kind is the sample size for the operand shares of a kind, and bank the one for the row
// shares. Operands are recorded only for exercises without a bank row.
struct Sample {
  std::map<int, long> kinds, rows;
  std::map<int, std::map<int, long>> first_operand;  // by kind
  std::map<int, std::map<int, long>> second_operand;
  std::map<int, long> per_kind;
  long bank = 0;
};

Sample sample(int level, const LessonVariant& v, long n, std::uint64_t seed) {
  eng::Random random;
  random.seed(seed);
  Sample s;
  for (long i = 0; i < n; ++i) {
    lesson::Exercise e = lesson::generate(level, v, *testing_support::game_banks(), random);
    ++s.kinds[e.ds];
    ++s.per_kind[e.ds];
    if (e.bank_row >= 0) {
      ++s.rows[e.bank_row];
      ++s.bank;
    } else {
      ++s.first_operand[e.ds][e.operands[0]];
      if (e.operand_count > 1) ++s.second_operand[e.ds][e.operands[1]];
    }
  }
  return s;
}

// A draw over a width of count - 0.1 leaves the last row 0.9 of a full share: with 19 rows, 1 /
// 18.9 for rows 0 to 17 and 0.9 / 18.9 for row 18.
Dist rows(int count) {
  Dist d;
  for (int r = 0; r < count; ++r) d[r] = (r == count - 1 ? 0.9 : 1.0) / (count - 0.1);
  return d;
}

// Large enough to expose a bound off by 0.1: a share of 0.9 / 4.8 expects 75000 with a window of
// about 1235, while 1 / 4.9 would give about 81633.
constexpr long kN = 400000;

class Statistics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::game_banks(); }
};

TEST_F(Statistics, ClassOneScored) {
  Sample s = sample(1, lesson_variants()[0], kN, 11);
  // These are the weights of a draw from [-2.9, 1.9], where 0 is twice as wide. They hold only if
  // a rejected pair of numbers keeps its kind and redraws just the numbers.
  expect_shares(s.kinds, kN, {{-2, 0.9 / 4.8}, {-1, 1 / 4.8}, {0, 2 / 4.8}, {1, 0.9 / 4.8}},
                "kind");
  Dist d09 = draw_dist(0.9, 9.9), d08 = draw_dist(0.8, 9.9);
  expect_shares(s.first_operand[-2], s.per_kind[-2], d08, "missing number");
  expect_shares(s.first_operand[-1], s.per_kind[-1], d08, "sign, x");
  expect_shares(s.second_operand[-1], s.per_kind[-1], d08, "sign, y");
  auto add_ok = [](int x, int y) { return x + y >= 1 && x + y <= 10; };
  // The lower bound does the work here: it drops equal numbers and x < y, so 0 is never the first
  // operand. With values up to 9 the upper bound rejects nothing.
  auto sub_ok = [](int x, int y) { return x - y >= 1 && x - y <= 10; };
  expect_shares(s.first_operand[1], s.per_kind[1], first_given(d09, d09, add_ok), "addition, x");
  expect_shares(s.first_operand[0], s.per_kind[0], first_given(d08, d08, sub_ok), "subtraction, x");
}

// When a rejected pair redraws the kind as well, a kind's share is its own chance times its
// acceptance rate, scaled to sum to 1. Addition is drawn less often (0.9 against 1.0) but passes
// about 0.575 of the time against 0.447, and so ends near 0.537.
TEST_F(Statistics, ClassOneGuiRedrawsTheKind) {
  Sample s = sample(1, lesson_variants()[1], kN, 12);
  Dist d09 = draw_dist(0.9, 9.9), d08 = draw_dist(0.8, 9.9);
  auto accepted = [](const Dist& x, const Dist& y, auto ok) {
    double p = 0;
    for (auto [a, wa] : x)
      for (auto [b, wb] : y)
        if (ok(a, b)) p += wa * wb;
    return p;
  };
  double add =
      0.9 / 1.9 * accepted(d09, d09, [](int x, int y) { return x + y >= 1 && x + y <= 10; });
  double sub =
      1.0 / 1.9 * accepted(d08, d08, [](int x, int y) { return x - y >= 1 && x - y <= 10; });
  expect_shares(s.kinds, kN, {{1, add / (add + sub)}, {0, sub / (add + sub)}}, "kind");
  EXPECT_NEAR(add / (add + sub), 0.54, 0.01);
}

TEST_F(Statistics, ClassTwoScored) {
  Sample s = sample(2, scored_variant(DisplayLanguage::German), kN, 21);
  expect_shares(s.kinds, kN,
                {{-1, 0.9 / 5.8}, {0, 2 / 5.8}, {1, 1 / 5.8}, {4, 1 / 5.8}, {7, 0.9 / 5.8}},
                "kind");
  expect_shares(s.rows, s.bank, rows(19), "bank row");
  Dist d239 = draw_dist(0.9, 23.9);
  // The condition looks at x alone, so the second number's weights cancel out and b keeps its
  // plain distribution in the next check. Dropping 0 leaves a width of 22.9, so x = 1 has the
  // chance 1 / 22.9.
  expect_shares(s.first_operand[7], s.per_kind[7],
                first_given(d239, d239, [](int x, int) { return x >= 1; }), "missing addend, x");
  expect_shares(s.second_operand[7], s.per_kind[7], d239, "missing addend, b");
  // Sum and difference: the second addend given an accepted try.
  Dist a = draw_dist(0.8, 20.9), b = draw_dist(5.8, 20.9), c = draw_dist(0.8, 20.9);
  // first_given handles two draws, so the three-draw case is summed here, keyed by the second. For
  // example 20 + 6 - 11 = 15 is accepted and adds its weight to 6.
  Dist second;
  double total = 0;
  for (auto [x, wx] : a)
    for (auto [y, wy] : b)
      for (auto [z, wz] : c)
        if (int r = x + y - z; r >= 1 && r <= 30) {
          second[y] += wx * wy * wz;
          total += wx * wy * wz;
        }
  for (auto& [k, w] : second) w /= total;
  expect_shares(s.second_operand[0], s.per_kind[0], second, "sum and difference, b");
}

// Listing only three kinds also forbids the scored variant's -1 and 7, because expect_shares fails
// on any value without an exact share.
TEST_F(Statistics, ClassTwoGui) {
  Sample s = sample(2, lesson_variants()[2], kN, 22);
  expect_shares(s.kinds, kN, {{0, 1 / 2.9}, {1, 1 / 2.9}, {4, 0.9 / 2.9}}, "kind");
  expect_shares(s.rows, s.bank, rows(19), "bank row");
}

TEST_F(Statistics, ClassThreeScored) {
  Sample s = sample(3, scored_variant(DisplayLanguage::Korean), kN, 31);
  Dist kinds;
  for (int k = 0; k <= 5; ++k) kinds[k] = 1 / 6.9;
  kinds[6] = 0.9 / 6.9;
  expect_shares(s.kinds, kN, kinds, "kind");
  expect_shares(s.rows, s.bank, rows(36), "bank row");
  // The operands are the divisor and the quotient, not the dividend: 108/12 counts as 12 and 9.
  // Both are compared with plain draws, so no pair may be rejected.
  expect_shares(s.first_operand[3], s.per_kind[3], draw_dist(1.8, 12.9), "division, divisor");
  expect_shares(s.second_operand[3], s.per_kind[3], draw_dist(1.8, 9.9), "division, quotient");
  Dist d229 = draw_dist(0.9, 22.9), d14 = draw_dist(1.4, 9.9);
  expect_shares(s.first_operand[2], s.per_kind[2],
                first_given(d229, d229, [](int p, int q) { return p * q >= 1 && p * q <= 79; }),
                "product, first factor");
  // No lower bound is needed, since draws from 1.4 up never truncate to 0. Of all the pairs only 9
  // * 9 = 81 exceeds 79.
  expect_shares(s.first_operand[5], s.per_kind[5],
                first_given(d14, d14, [](int p, int q) { return p * q <= 79; }),
                "missing factor, p");
}

TEST_F(Statistics, ClassThreeGui) {
  Sample s = sample(3, lesson_variants()[1], kN, 32);
  expect_shares(s.kinds, kN,
                {{0, 1 / 4.9}, {1, 1 / 4.9}, {2, 1 / 4.9}, {3, 1 / 4.9}, {4, 0.9 / 4.9}}, "kind");
  expect_shares(s.rows, s.bank, rows(36), "bank row");
  Dist d129 = draw_dist(0.9, 12.9);
  // The limit is tighter than in the scored variant: 7 * 7 = 49 passes, 5 * 10 = 50 is drawn
  // again.
  expect_shares(s.first_operand[2], s.per_kind[2],
                first_given(d129, d129, [](int p, int q) { return p * q >= 1 && p * q <= 49; }),
                "product, first factor");
}

TEST(DrawWeights, MatchTheTablesOfTheDraws) {
  // The weight function the statistics rely on, against a few hand-worked entries.
  EXPECT_NEAR(weight(0.9, 23.9, 0), 0.1 / 23, 1e-12);
  EXPECT_NEAR(weight(0.9, 23.9, 23), 0.9 / 23, 1e-12);
  EXPECT_NEAR(weight(5.8, 20.9, 5), 0.2 / 15.1, 1e-12);
  EXPECT_NEAR(weight(-2.9, 1.9, 0), 2 / 4.8, 1e-12);
  EXPECT_NEAR(weight(-2.9, 1.9, -2), 0.9 / 4.8, 1e-12);
  EXPECT_NEAR(weight(-1.9, 7.9, -1), 0.9 / 9.8, 1e-12);
  // Compared exactly, because draw_dist would turn even a tiny positive weight into a possible
  // value.
  EXPECT_EQ(weight(0.8, 9.9, 10), 0);
}

}  // namespace
