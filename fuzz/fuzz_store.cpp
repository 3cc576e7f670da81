// The store-file reader on arbitrary bytes: it either reads a store that formats back to the
// same values, in no more bytes, or says what is wrong; it never crashes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    eng::StoreMap values = eng::parse_store(text);
    std::string written = eng::format_store(values);
    if (eng::parse_store(written) != values) __builtin_trap();
    // What was read is written back no larger (but for a final line end): a store that could be
    // read stays small enough to be read again.
    if (written.size() > text.size() + 1) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
