// The resident memory of this process, for tests that check that long play does not grow it.
#pragma once

#include <unistd.h>

#include <fstream>

namespace testing_support {

inline long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace testing_support
