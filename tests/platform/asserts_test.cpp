// In a build that keeps asserts (CI's sanitizer builds), a broken assumption stops the program
// at once instead of running on into undefined behaviour.
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace {

TEST(Asserts, FireInABuildThatKeepsThem) {
#ifdef NDEBUG
  GTEST_SKIP() << "this build leaves asserts out (NDEBUG)";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(eng::Engine::current(), "no engine is running");
#endif
}

}  // namespace
