// Reading and writing the game's own files so that a bad file, a full disk, a planted link or a
// second running instance cannot make them lie: reads are capped and take only regular files,
// writes go through a new temporary file that replaces the old one whole, and a file set aside
// never replaces an earlier one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace eng {

// Why a file cannot be read or written, in words for a log line ("it is a folder").
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole content of a regular file (links followed) of at most max_bytes. Throws FileError
// for anything else; a FIFO or a device is refused without blocking on it.
std::string read_regular_file(const std::filesystem::path& file, std::uintmax_t max_bytes);

// Replaces file with content: written to a temporary file of a unique name beside it, created
// exclusively (so a planted link there is never followed), every write checked, flushed to the
// disk, then renamed over file (which replaces a link named file rather than its target).
// Throws FileError and leaves file as it was on any failure.
void replace_file(const std::filesystem::path& file, const std::string& content);

// Moves file aside to file.broken, or file.broken.2, .3 ... when that name is taken, never
// replacing an earlier copy. Returns the new name, or nothing with why set when it stays.
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file,
                                                std::string& why);

}  // namespace eng
