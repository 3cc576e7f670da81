// The problem-bank reader on arbitrary bytes: a bank it accepts has the rows asked for, each
// with an integer answer; anything else is a BankError naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lesson/word_banks.h"

using namespace kidsums;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (int rows : {1, lesson::kClass2Rows}) {
    try {
      lesson::Bank bank = lesson::parse_bank(text, "fuzz.json", rows);
      if (bank.size() != static_cast<std::size_t>(rows)) __builtin_trap();
    } catch (const lesson::BankError& e) {
      if (std::string(e.what()).find("fuzz.json") == std::string::npos) __builtin_trap();
    }
  }
  return 0;
}
