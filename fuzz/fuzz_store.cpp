// The store-file reader on arbitrary bytes: it either reads a store that formats back to the
// same values or says what is wrong; it never crashes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    eng::StoreMap values = eng::parse_store(text);
    if (eng::parse_store(eng::format_store(values)) != values) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
