// Where the game's data files (assets/, lesson/banks/) are: $KIDSUMS_ROOT when set, else the
// source tree the program was built from.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace eng {

inline std::filesystem::path data_root() {
  if (const char* env = std::getenv("KIDSUMS_ROOT"); env && *env) return env;
  return KIDSUMS_SOURCE_DIR;
}

}  // namespace eng
