// The word-problem bank loader: what it accepts, and the file and row it names when a bank is
// missing or broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "lesson/word_banks.h"
#include "platform/data_root.h"
#include "support/game_banks.h"

using namespace kidsums;

namespace fs = std::filesystem;

namespace {

// A copy of the game's banks in a temporary folder, removed at the end.
class BankCopy {
 public:
  BankCopy() {
    std::random_device rd;
    // A random number in the name keeps copies of different cases and parallel runs apart.
    dir_ = fs::temp_directory_path() / ("kidsums-banks-" + std::to_string(rd()));
    fs::create_directories(dir_);
    for (const auto& f : fs::directory_iterator(eng::data_root() / "lesson" / "banks"))
      fs::copy_file(f.path(), dir_ / f.path().filename());
  }
  // The folder goes with the object, so it is removed even when a failed ASSERT leaves the test
  // early.
  ~BankCopy() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

  // The change receives the whole bank as parsed JSON, an array of rows, and may alter it in
  // place. The layout of the file may differ after writing, but the data differs just by the
  // change.
  void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(dir_ / file));
    change(j);
    write(file, j.dump());
  }
  void write(const std::string& file, const std::string& text) {
    // The old content is replaced and the bytes are written as given. The temporary stream closes
    // at the end of the statement, so the loader finds the complete file.
    std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  fs::path dir_;
};

// An empty result means that the banks loaded. Just BankError is turned into text; another
// exception passes through and fails the test.
std::string load_error(const fs::path& dir) {
  try {
    lesson::load_banks(dir);
  } catch (const lesson::BankError& e) {
    return e.what();
  }
  return "";
}

TEST(Banks, TheGameBanksLoadWithTheSameAnswersInEveryLanguage) {
  // Answers are listed by row and hold for all languages, so a translation whose rows are out of
  // order shows up as a wrong answer.
  const int class2[] = {5, 29, 2, 4, 4, 3, 4, 11, 36, 22, 22, 12, 14, 11, 23, 8, 12, 2, 4};
  const int class3[] = {5, 29, 2, 48, 40, 38, 35, 28, 40, 10, 14, 7, 28, 20, 28, 48, 33, 7,
                        4, 16, 8, 28, 10, 34, 29, 25, 25, 8,  21, 2, 3,  12, 19, 42, 26, 4};
  for (DisplayLanguage lang : kAllLanguages) {
    SCOPED_TRACE(to_string(lang));
    const lesson::Bank& b2 = testing_support::game_banks()->of(2, lang);
    const lesson::Bank& b3 = testing_support::game_banks()->of(3, lang);
    // The sizes are asserted first because the loops below index the fixed answer arrays by the
    // bank's row numbers.
    ASSERT_EQ(b2.size(), 19u);
    ASSERT_EQ(b3.size(), 36u);
    for (std::size_t r = 0; r < b2.size(); ++r) EXPECT_EQ(b2[r].answer, class2[r]) << r;
    for (std::size_t r = 0; r < b3.size(); ++r) EXPECT_EQ(b3[r].answer, class3[r]) << r;
  }
  // German stores two answers with a trailing blank; the text is kept as stored.
  const lesson::Bank& de = testing_support::game_banks()->of(3, DisplayLanguage::German);
  // The table above expects the number 14 for this same row, so the blank must not disturb reading
  // the answer while the stored text keeps it.
  EXPECT_EQ(de[10].answer_text, "14 ");
  EXPECT_EQ(de[28].answer_text, "21 ");
  EXPECT_EQ(testing_support::game_banks()->of(2, DisplayLanguage::Russian)[0].text,
            "У плотника 25 дощечек. Сколько скворечников можно сделать если на один уходит 5 "
            "дощечек");
  EXPECT_EQ(testing_support::game_banks()->of(3, DisplayLanguage::English)[20].text,
            "How many hours a day 1/3");
}

TEST(Banks, TheRussianAndEnglishTextsKeepTheirTrailingBlanksAndTheirCyrillicLetter) {
  // The rows whose stored text ends in a blank; no class-3 text does.
  const struct {
    int level;
    DisplayLanguage lang;
    std::vector<std::size_t> rows;
  } cases[] = {
      {2, DisplayLanguage::Russian, {3, 4, 5, 6, 7, 8, 9, 10}},
      {2, DisplayLanguage::English, {3, 5, 6, 7, 8, 9, 10}},
      {3, DisplayLanguage::Russian, {}},
      {3, DisplayLanguage::English, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + to_string(c.lang));
    const lesson::Bank& b = testing_support::game_banks()->of(c.level, c.lang);
    // Row numbers are collected rather than counted, so a blank lost in one row and gained in
    // another cannot cancel out. Row 4 is such a difference: it ends in a blank in Russian but not
    // in English.
    std::vector<std::size_t> ending_in_blank;
    for (std::size_t r = 0; r < b.size(); ++r)
      if (b[r].text.ends_with(' ')) ending_in_blank.push_back(r);
    EXPECT_EQ(ending_in_blank, c.rows);
  }
  // The English class-2 row 17 begins with the Cyrillic capital Em, not a Latin M.
  EXPECT_EQ(testing_support::game_banks()->of(2, DisplayLanguage::English)[17].text.substr(0, 3),
            "\xD0\x9Cm");
  EXPECT_EQ(testing_support::game_banks()->of(2, DisplayLanguage::English)[3].text,
            "height of five-story building - 15 meters, and the height of a three-storey house - "
            "11 meters. How many meters above the five-story building a three-story? ");
}

// The numbers a text writes in digits, in ascending order.
std::vector<int> digit_numbers(const std::string& text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size();) {
    // The comparison works on single bytes. In UTF-8 the bytes of other scripts lie outside '0' to
    // '9', so their letters are skipped, and digits of other scripts are not counted either.
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    // A run of digits becomes one number, and the inner loop moves i past it: "18" gives 1, then 1
    // * 10 + 8. Any other character ends the run, so "1/3" yields 1 and 3.
    int n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + (text[i] - '0');
    out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Repeated numbers are kept and the result is sorted, since std::includes needs sorted ranges and
// counts repeats.
std::vector<int> merged(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

// The numbers a translation writes in words, where its grammar asks for them: Arabic says
// one and two by the noun ("يومين", two days; "يومًا واحدًا", one day) rather than "2 يوم". Each
// occurrence of the word inside the text counts.
const std::map<DisplayLanguage, std::vector<std::pair<std::string, int>>> kNumberWords = {
    {DisplayLanguage::Arabic,
     {{"واحد", 1},
      {"يومين", 2},
      {"لترين", 2},
      {"دجاجتان", 2},
      {"بيضتين", 2},
      {"دميتا", 2},
      {"طابقين", 2},
      {"قلمين", 2},
      {"دفترين", 2},
      {"بكرتين", 2},
      {"صندوقين", 2},
      {"ثلاثة", 3},
      {"خمسة", 5},
      {"ثماني", 8}}},
};

std::vector<int> stated_numbers(const std::string& text, DisplayLanguage lang) {
  std::vector<int> out = digit_numbers(text);
  // A language without an entry in the table contributes its digits alone. For Arabic each listed
  // word found adds its value once per occurrence, so a text with "لترين" twice gains two 2s.
  if (auto words = kNumberWords.find(lang); words != kNumberWords.end())
    for (const auto& [word, value] : words->second)
      for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        out.push_back(value);
  // The word values were appended at the end, so the list must be sorted again before
  // std::includes can use it.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Banks, EveryTranslatedRowKeepsTheNumbersOfTheRussianRow) {
  // The numbers a Russian row states in words (восемь, одному, литровых, десяток, первый ...):
  // a translation may write these in digits or in words; every number the Russian writes in
  // digits it writes too, and it adds none.
  const std::map<std::pair<int, std::size_t>, std::vector<int>> russian_words = {
      {{2, 0}, {1}},   {{2, 3}, {3, 3, 5, 5}}, {{2, 6}, {1, 1, 2, 8}}, {{2, 12}, {1, 2, 2}},
      {{2, 17}, {10}}, {{3, 0}, {1}},          {{3, 7}, {1, 2}},       {{3, 9}, {1, 2}},
      {{3, 13}, {1}},  {{3, 16}, {7}},         {{3, 25}, {1, 2}},      {{3, 27}, {1, 2}},
      {{3, 31}, {1}},  {{3, 34}, {7}},
  };
  // English is not listed here; the test of the given texts further down compares its rows with
  // the stored originals instead.
  const DisplayLanguage translated[] = {DisplayLanguage::German, DisplayLanguage::Italian,
                                        DisplayLanguage::Arabic, DisplayLanguage::ChineseSimplified,
                                        DisplayLanguage::French, DisplayLanguage::Portuguese,
                                        DisplayLanguage::Korean, DisplayLanguage::Japanese};
  for (int level : {2, 3}) {
    const lesson::Bank& ru = testing_support::game_banks()->of(level, DisplayLanguage::Russian);
    for (DisplayLanguage lang : translated) {
      const lesson::Bank& b = testing_support::game_banks()->of(level, lang);
      // Equal sizes are asserted first because the loop uses one row number for both banks.
      ASSERT_EQ(b.size(), ru.size());
      for (std::size_t r = 0; r < b.size(); ++r) {
        SCOPED_TRACE(std::to_string(level) + " " + to_string(lang) + " row " + std::to_string(r));
        std::vector<int> own = stated_numbers(b[r].text, lang), digits = digit_numbers(ru[r].text);
        auto words = russian_words.find({level, r});
        // Rows that are not in the table state no number in words, so their digits are the full
        // set.
        std::vector<int> stated =
            words == russian_words.end() ? digits : merged(digits, words->second);
        // The two checks enclose the translation: the Russian digits must be in it, and it must
        // stay within digits plus words. Row 0 of class 2 has the digits 5 and 25 and the word for
        // 1, so {5, 25} and {1, 5, 25} pass, {25} fails here, and {5, 25, 25} fails the next check
        // because repeats count.
        EXPECT_TRUE(std::includes(own.begin(), own.end(), digits.begin(), digits.end()))
            << b[r].text;
        EXPECT_TRUE(std::includes(stated.begin(), stated.end(), own.begin(), own.end()))
            << b[r].text;
        EXPECT_EQ(b[r].answer, ru[r].answer);
      }
    }
  }
}

// The Russian and English banks hold the texts the game was given, byte for byte, except the
// rows mended because their answer did not follow from them.
TEST(Banks, TheRussianAndEnglishRowsAreTheGivenTextsWithTheMendedRows) {
  struct Mended {
    int level;
    DisplayLanguage lang;
    std::size_t row;
    const char* text;
    bool same_numbers;  // false where a number of the question itself was wrong
  };
  // With these texts the stored answers can be worked out. Class 3 row 3: 3 white and 3 yellow
  // spools at 8 rubles make 48. Class 3 row 19: 31 eggs less 3 * 5 make 16. Rows count from 0, and
  // the pieces of a text are joined as they stand, so the blank before a closing quote is part of
  // it.
  const Mended mended[] = {
      {2, DisplayLanguage::English, 6,
       "Dad brought eight liter packs of juice. Two liters of drinking himself, one liter each "
       "drank Bob and Kolya. How many packets of juice left? ",
       true},
      {2, DisplayLanguage::English, 11,
       "The store brought 18 boxes of carrots and multiple boxes of beets. How many boxes of "
       "beets is brought into the shop, if you know that the beets brought 6 boxes less than "
       "boxes of carrots?",
       true},
      {2, DisplayLanguage::English, 17,
       "\xD0\x9Cmom bought one box of ten eggs and 2 eggs. When eaten a few eggs, then 10 eggs "
       "left. How many eggs eaten?",
       true},
      {3, DisplayLanguage::English, 3,
       "A labor lessons bought three spools of white thread and the same number of spools of "
       "yellow threads for 8 rubles each. How many paid for thread",
       true},
      {3, DisplayLanguage::English, 5,
       "Olya bought 2 pens for 7 rubles each and 2 notebooks for 12 rubles each. How much it "
       "spent?",
       true},
      {3, DisplayLanguage::English, 6,
       "The kiosk brought apricots. Once sold 3 boxes of 4 kg, 23 kg were left in the stall. How "
       "many kg of apricots brought?",
       true},
      {3, DisplayLanguage::English, 19,
       "3 turkey demolished to 5 eggs, and the hen laid an egg 31. How many eggs laid more than 3 "
       "chicken than turkey?",
       false},
      {3, DisplayLanguage::English, 21,
       "For labor lessons bought 2 spools of white thread and the same number of coils of yellow "
       "thread at 7 rubles each. How many paid for thread?",
       true},
      {3, DisplayLanguage::English, 23,
       "Olya bought 2 pens for 5 rubles each, and 3 notebooks for 8 rubles each. How much it "
       "spent?",
       true},
      {3, DisplayLanguage::English, 24,
       "The kiosk brought apricots. Once sold 2 boxes of 4 kg, 21 kg were left in the kiosk. How "
       "many kg of apricots brought?",
       true},
      {3, DisplayLanguage::Russian, 19,
       "3 индюшки снесли по 5 яиц, а курица снесла 31 яйцо. На сколько яиц снесла больше курица "
       "чем 3 индюшки?",
       false},
  };
  for (int level : {2, 3}) {
    for (DisplayLanguage lang : {DisplayLanguage::Russian, DisplayLanguage::English}) {
      std::string file = "class" + std::to_string(level) + "_" + code(lang) + ".json";
      SCOPED_TRACE(file);
      // The given texts are read from the source tree, while the game's banks come through
      // game_banks(), so editing a game bank cannot change what it is measured against.
      std::ifstream in(fs::path(KIDSUMS_SOURCE_DIR) / "tests" / "lesson" / "golden" / file);
      std::stringstream content;
      content << in.rdbuf();
      // The golden file goes through the same parser as the game's banks, with the row count of
      // its class, so the comparison is between parsed rows and not between file layouts.
      const lesson::Bank given = lesson::parse_bank(
          content.str(), file, level == 2 ? lesson::kClass2Rows : lesson::kClass3Rows);
      const lesson::Bank& b = testing_support::game_banks()->of(level, lang);
      for (std::size_t r = 0; r < b.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // A mended row is found by class, language and row together, since the same row number may
        // be mended in one language and untouched in the other.
        const auto fix = std::find_if(std::begin(mended), std::end(mended), [&](const Mended& m) {
          return m.level == level && m.lang == lang && m.row == r;
        });
        // Answers are compared for mended rows too: mending may change the question but not its
        // answer.
        EXPECT_EQ(b[r].answer_text, given[r].answer_text);
        if (fix == std::end(mended)) {
          EXPECT_EQ(b[r].text, given[r].text);
          continue;
        }
        EXPECT_EQ(b[r].text, fix->text);
        // An entry whose text equals the given one would mean that the row was not mended at all,
        // so it must fail.
        EXPECT_NE(b[r].text, given[r].text);
        // The smallest change: the first letter and a blank at the end stay.
        EXPECT_EQ(b[r].text.substr(0, 2), given[r].text.substr(0, 2));
        EXPECT_EQ(b[r].text.ends_with(' '), given[r].text.ends_with(' '));
        // Class 3 row 19 is exempt in both languages, as its mending changed a number. Elsewhere
        // the numbers must survive, though their order in the text may change.
        if (fix->same_numbers) {
          EXPECT_EQ(digit_numbers(b[r].text), digit_numbers(given[r].text));
        }
      }
    }
  }
}

TEST(Banks, BrokenBanksAreRefusedNamingTheFileAndRow) {
  struct Case {
    const char* name;
    std::function<void(BankCopy&)> breaks;
    std::vector<std::string> message_has;
  };
  // Each case damages one file and leaves the others intact. Most edits keep the number of rows,
  // so that the row itself is at fault: "3 8" must not be read as 3, and a blank alone is not an
  // answer. The last case is well formed by itself and fails just against the Russian 11.
  const Case cases[] = {
      {"missing file",
       [](BankCopy& c) { fs::remove(c.dir() / "class3_ko.json"); },
       {"class3_ko.json", "cannot be read"}},
      {"not JSON",
       [](BankCopy& c) { c.write("class2_pt.json", "[[\"a\", \"5\"],"); },
       {"class2_pt.json", "not valid JSON"}},
      {"a number too large to read",
       [](BankCopy& c) { c.write("class2_ko.json", "[1e99999]"); },
       {"class2_ko.json", "not valid JSON"}},
      {"not an array",
       [](BankCopy& c) { c.write("class2_it.json", "{}"); },
       {"class2_it.json", "array"}},
      {"a row too few",
       [](BankCopy& c) { c.edit("class2_fr.json", [](nlohmann::json& j) { j.erase(18); }); },
       {"class2_fr.json", "18 rows, not 19"}},
      {"a row too many",
       [](BankCopy& c) {
         // On an array this adds a row of two texts, so the new row is well formed and the count
         // of 37 is what is wrong.
         c.edit("class3_ru.json", [](nlohmann::json& j) { j.push_back({"x", "1"}); });
       },
       {"class3_ru.json", "37 rows, not 36"}},
      {"answer not an integer",
       [](BankCopy& c) { c.edit("class3_ja.json", [](nlohmann::json& j) { j[5][1] = "3 8"; }); },
       {"class3_ja.json", "row 5", "\"3 8\""}},
      {"empty answer",
       [](BankCopy& c) { c.edit("class2_zh.json", [](nlohmann::json& j) { j[0][1] = " "; }); },
       {"class2_zh.json", "row 0"}},
      {"answer as a number, not a text",
       [](BankCopy& c) { c.edit("class2_ar.json", [](nlohmann::json& j) { j[3][1] = 4; }); },
       {"class2_ar.json", "row 3", "pair of two texts"}},
      {"a row of three",
       [](BankCopy& c) {
         // Row 35 is the last of 36, so this also shows that checking reaches the end of the bank.
         c.edit("class3_de.json", [](nlohmann::json& j) { j[35].push_back("x"); });
       },
       {"class3_de.json", "row 35"}},
      {"answer differs from the Russian row",
       [](BankCopy& c) { c.edit("class2_en.json", [](nlohmann::json& j) { j[7][1] = "12"; }); },
       {"class2_en.json", "row 7", "12", "11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BankCopy copy;
    // The untouched copy must load first; otherwise the message below might come from something
    // other than the damage.
    ASSERT_EQ(load_error(copy.dir()), "") << "the untouched copy loads";
    c.breaks(copy);
    std::string message = load_error(copy.dir());
    ASSERT_FALSE(message.empty()) << "accepted";
    // Parts are looked for instead of the full message, so its wording may change as long as file,
    // row and cause are named.
    for (const std::string& part : c.message_has)
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

}  // namespace
