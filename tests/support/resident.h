// The resident memory of this process, for tests that check that long play does not grow it.
#pragma once

#include <unistd.h>

#include <fstream>

namespace testing_support {

// Under a sanitizer, resident memory is mostly the sanitizer's shadow and quarantine: a bound
// on it says nothing about the game.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kResidentMemoryIsTheGames = false;
#else
inline constexpr bool kResidentMemoryIsTheGames = true;
#endif

inline long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace testing_support
