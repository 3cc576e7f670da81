/*
 * Checks that values queued with a line number are returned before seeded draws, that one outside
 * the requested bounds throws with that line, and that seeded draws spread evenly.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

TEST(Random, QueuedValuesComeFirstThenTheSeededSource) {
  eng::Random r;
  r.seed(42);
  r.queue(10.f, 3);
  r.queue(0.f, 3);
  EXPECT_EQ(r.range(0, 10), 10.f);  // the upper bound itself is a valid draw
  EXPECT_EQ(r.range(0, 10), 0.f);
  float v = r.range(0, 10);
  EXPECT_GE(v, 0.f);
  EXPECT_LE(v, 10.f);
  // This generator never had a queue, so equality shows that queued draws leave the seeded
  // sequence unadvanced.
  eng::Random same;
  same.seed(42);
  EXPECT_EQ(same.range(0, 10), v);
}

TEST(Random, QueuedValueOutsideTheBoundsNamesItsLine) {
  eng::Random r;
  r.queue(7.f, 12);
  try {
    r.range(0, 2.4f);
    FAIL() << "no error";
  } catch (const eng::QueuedDrawError& e) {
    EXPECT_EQ(e.line, 12);
  }
}

// Truncating a draw from [0, 2.4] gives 0 and 1 with 5/12 each and 2 with 1/6.
TEST(Random, TruncatedDrawsFollowTheLengthsOfTheirIntervals) {
  eng::Random r;
  r.seed(7);
  const int n = 600000;
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) counts[static_cast<int>(r.range(0, 2.4f))]++;
  const std::map<int, double> expected = {{0, 5.0 / 12}, {1, 5.0 / 12}, {2, 1.0 / 6}};
  for (const auto& [k, p] : expected) {
    // Binomial spread: for 0, n * p is 250000 and sd about 382, so about 1909 either way passes.
    double sd = std::sqrt(n * p * (1 - p));
    EXPECT_NEAR(counts[k], n * p, 5 * sd) << k;
  }
  EXPECT_EQ(counts.size(), 3u);
}

}  // namespace
