#include "progress/child_name.h"

namespace kidsums::progress {

namespace {

bool continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t sequence_length(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return b >= 0xC2 ? 2 : 0;  // C0 and C1 would be overlong
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return b <= 0xF4 ? 4 : 0;
  return 0;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, encoded C2 80 to C2 9F).
bool control(const std::string& ch) {
  auto b = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return b < 0x20 || b == 0x7F;
  return ch.size() == 2 && b == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;
}

}  // namespace

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += !continuation(static_cast<unsigned char>(c));
  return n;
}

void type_into(std::string& name, const std::string& typed) {
  std::size_t count = characters(name);
  for (std::size_t i = 0; i < typed.size() && count < kMaxNameChars;) {
    std::size_t len = sequence_length(static_cast<unsigned char>(typed[i]));
    bool whole = len > 0 && i + len <= typed.size();
    for (std::size_t k = 1; whole && k < len; ++k)
      whole = continuation(static_cast<unsigned char>(typed[i + k]));
    if (!whole) {
      ++i;  // a stray byte: left out
      continue;
    }
    std::string ch = typed.substr(i, len);
    i += len;
    if (control(ch)) continue;
    name += ch;
    ++count;
  }
}

void erase_last(std::string& name) {
  while (!name.empty()) {
    bool lead = !continuation(static_cast<unsigned char>(name.back()));
    name.pop_back();
    if (lead) return;
  }
}

}  // namespace kidsums::progress
