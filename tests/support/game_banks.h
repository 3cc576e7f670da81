// The game's own word-problem banks, loaded once for a test program that reads them without
// a game running (they are read only).
#pragma once

#include <memory>

#include "lesson/word_banks.h"

namespace testing_support {

using namespace kidsums;

inline const std::shared_ptr<const lesson::Banks>& game_banks() {
  static const std::shared_ptr<const lesson::Banks> banks = lesson::load_game_banks();
  return banks;
}

}  // namespace testing_support
