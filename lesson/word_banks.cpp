/*
 * Loads the word-problem tables from JSON and refuses them unless they are complete and agree with
 * each other. Control runs from the folder to a class level, to one file, to its rows; a failure
 * at any of these steps becomes a BankError naming the file. The Russian bank of each level is
 * read first, as the others' answers are compared with it. The finished tables are shared as
 * constant data through the game context.
 */
#include "lesson/word_banks.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/data_files.h"
#include "platform/data_root.h"
#include "state/game_context.h"

namespace kidsums {

namespace lesson {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw BankError("problem bank " + file.generic_string() + ": " + what);
}

// Rows count from 0, so "row 0" is the first pair in the file.
[[noreturn]] void fail_row(const std::filesystem::path& file, std::size_t row,
                           const std::string& what) {
  fail(file, "row " + std::to_string(row) + ": " + what);
}

// The integer of a text with the blanks around it ignored, or false.
bool parse_answer(const std::string& text, std::int32_t& value) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  std::size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes no leading plus sign and reports a value beyond 32 bits as an error. It also
  // stops at the first character that is no digit, so ptr must reach end: "14 " gives 14, but "1
  // 4" and "14a" fail.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
}

// Far above the few kilobytes of a bank: a bigger file is not a bank.
constexpr std::uintmax_t kMaxBankBytes = 1 << 20;

Bank read_bank(const std::filesystem::path& file, int rows) {
  std::string content;
  try {
    content = eng::read_data_file(file, kMaxBankBytes);
  } catch (const eng::FileError& e) {
    fail(file, std::string("cannot be read (") + e.what() + ")");
  }
  return parse_bank(content, file, rows);
}

// Indexing both banks by r relies on parse_bank having held them to the same row count.
void check_against(const std::filesystem::path& file, const Bank& bank, const Bank& russian) {
  for (std::size_t r = 0; r < bank.size(); ++r)
    if (bank[r].answer != russian[r].answer)
      fail_row(file, r,
               "answer " + std::to_string(bank[r].answer) + " differs from the Russian bank's " +
                   std::to_string(russian[r].answer));
}

void load_class(const std::filesystem::path& dir, int level, int rows, PerLanguage<Bank>& out) {
  auto file_of = [&](DisplayLanguage lang) {
    return dir / ("class" + std::to_string(level) + "_" + code(lang) + ".json");
  };
  const std::size_t ru = static_cast<std::size_t>(DisplayLanguage::Russian);
  // Must come before the loop, which checks each other language against this bank.
  out[ru] = read_bank(file_of(DisplayLanguage::Russian), rows);
  for (DisplayLanguage lang : kAllLanguages) {
    if (lang == DisplayLanguage::Russian) continue;
    std::filesystem::path file = file_of(lang);
    Bank bank = read_bank(file, rows);
    check_against(file, bank, out[ru]);
    out[static_cast<std::size_t>(lang)] = std::move(bank);
  }
}

}  // namespace

Bank parse_bank(const std::string& content, const std::filesystem::path& file, int rows) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(content);
  } catch (const nlohmann::json::exception& e) {  // also numbers too large to read
    fail(file, std::string("is not valid JSON (") + e.what() + ")");
  }
  // Tested before the size, because a JSON object has a size too.
  if (!j.is_array()) fail(file, "is not a JSON array of [text, answer] rows");
  if (j.size() != static_cast<std::size_t>(rows))
    fail(file, "has " + std::to_string(j.size()) + " rows, not " + std::to_string(rows));
  Bank bank;
  bank.reserve(j.size());
  // Keeps the file's order: question_clips names a problem's clip by its index, so moving a row
  // changes which clip is played.
  for (std::size_t r = 0; r < j.size(); ++r) {
    const nlohmann::json& row = j[r];
    // The size is tested before row[0] and row[1] are touched. The answer must be a quoted text:
    // ["...", "14"] passes, ["...", 14] does not.
    if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_string())
      fail_row(file, r, "is not a pair of two texts [text, answer]");
    BankRow out;
    out.text = row[0].get<std::string>();
    out.answer_text = row[1].get<std::string>();
    if (!parse_answer(out.answer_text, out.answer))
      fail_row(file, r, "answer \"" + out.answer_text + "\" is not an integer");
    bank.push_back(std::move(out));
  }
  return bank;
}

// A BankError from either level discards the partly filled tables, so a caller gets both levels or
// nothing.
std::shared_ptr<const Banks> load_banks(const std::filesystem::path& dir) {
  auto loaded = std::make_shared<Banks>();
  load_class(dir, 2, kClass2Rows, loaded->class2);
  load_class(dir, 3, kClass3Rows, loaded->class3);
  return loaded;
}

std::shared_ptr<const Banks> load_game_banks() {
  return load_banks(eng::data_root() / "lesson" / "banks");
}

const Banks& banks_of(eng::Engine& engine) {
  GameContext& context = GameContext::of(engine);
  // If loading throws, the context stays without banks and the next call tries again.
  if (!context.banks) context.banks = load_game_banks();
  return *context.banks;
}

}  // namespace lesson

}  // namespace kidsums
