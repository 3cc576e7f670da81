// A child's name as a parent types it: any script, no control characters, at most
// kMaxNameChars characters (code points, not bytes).
#pragma once

#include <cstddef>
#include <string>

namespace kidsums::progress {

inline constexpr std::size_t kMaxNameChars = 24;

// Appends the typed text (UTF-8) to the name, leaving out control characters and malformed
// bytes, up to the bound.
void type_into(std::string& name, const std::string& typed);
// Removes the last character, all of its bytes.
void erase_last(std::string& name);
std::size_t characters(const std::string& text);

}  // namespace kidsums::progress
