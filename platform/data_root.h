// Where the game's data files (assets/, lesson/banks/) are: $KIDSUMS_ROOT when set, else
// share/kidsums beside the folder of the running program, so that an installed or unpacked
// tree works wherever it lies (the build folder holds the same share/kidsums, linked to the
// source tree).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {

inline std::filesystem::path data_root() {
  if (const char* env = std::getenv("KIDSUMS_ROOT"); env && *env) return env;
#if defined(__ANDROID__)
  return {};  // the APK's assets folder holds assets/ and lesson/banks/, read through SDL_RWops
#elif defined(__EMSCRIPTEN__)
  return KIDSUMS_SOURCE_DIR;  // the headless twin under node reads the host's source tree
#else
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return KIDSUMS_SOURCE_DIR;  // no /proc: run from the build folder of this tree
  return program.parent_path().parent_path() / "share" / "kidsums";
#endif
}

}  // namespace eng
