// The game's data files (the word-problem banks, the settings) as the game reads them: through
// the one asset reader (platform/sdl/assets.h), so that they come out of an Android package as
// they come off a desktop's disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace eng {

// The whole content of a data file of at most max_bytes. Throws FileError saying why not.
std::string read_data_file(const std::filesystem::path& file, std::uintmax_t max_bytes);

}  // namespace eng
