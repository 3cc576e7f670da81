// The word-problem banks: per class level (2 and 3) and display language a fixed table of
// problems, each a text and its answer. The app loads and checks them once when it starts and
// puts them in the game context; the generators only read the loaded tables.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "state/display_language.h"

namespace kidsums {

namespace lesson {

struct BankRow {
  std::string text;
  std::string answer_text;  // as stored, e.g. "14 "
  std::int32_t answer = 0;  // answer_text with the blanks around it ignored
};

using Bank = std::vector<BankRow>;

// A bank file that is missing or does not hold what it should; the message names the file
// and, where one is at fault, the row.
class BankError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kClass2Rows = 19;
inline constexpr int kClass3Rows = 36;

// Reads one bank file's text (file names it in errors): rows [text, answer], each answer an
// integer with the blanks around it ignored. Throws BankError.
Bank parse_bank(const std::string& content, const std::filesystem::path& file, int rows);

// Every bank: one per class level (2 and 3) and display language.
class Banks {
 public:
  PerLanguage<Bank> class2, class3;
  // The bank of class level 2 or 3 in that language.
  const Bank& of(int class_level, DisplayLanguage lang) const {
    return pick(class_level == 2 ? class2 : class3, lang);
  }
};

// Reads dir/class2_LL.json and dir/class3_LL.json for every display language (LL its code)
// and checks them (row counts, each answer an integer and equal to the Russian row's).
// Throws BankError.
std::shared_ptr<const Banks> load_banks(const std::filesystem::path& dir);

// load_banks of the game's own data folder (lesson/banks under the data root); what the
// window app and the headless runner call at start.
std::shared_ptr<const Banks> load_game_banks();

// The banks in that engine's game context. Loads the game's banks into it first when it has
// none (a program that skipped the start-up load).
const Banks& banks_of(eng::Engine& engine);

}  // namespace lesson

}  // namespace kidsums
