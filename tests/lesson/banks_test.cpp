// The word-problem bank loader: what it accepts, and the file and row it names when a bank is
// missing or broken.
#include "lesson/Banks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/data_root.h"

namespace fs = std::filesystem;

namespace {

// A copy of the game's banks in a temporary folder, removed at the end.
class BankCopy {
 public:
  BankCopy() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("kidsums-banks-" + std::to_string(rd()));
    fs::create_directories(dir_);
    for (const auto& f : fs::directory_iterator(eng::data_root() / "lesson" / "banks"))
      fs::copy_file(f.path(), dir_ / f.path().filename());
  }
  ~BankCopy() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

  void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(dir_ / file));
    change(j);
    write(file, j.dump());
  }
  void write(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  fs::path dir_;
};

std::string load_error(const fs::path& dir) {
  try {
    lesson::load_banks(dir);
  } catch (const lesson::BankError& e) {
    return e.what();
  }
  return "";
}

TEST(Banks, TheGameBanksLoadWithTheSameAnswersInEveryLanguage) {
  lesson::load_game_banks();
  ASSERT_TRUE(lesson::banks_loaded());
  const int class2[] = {5, 29, 2, 4, 4, 3, 4, 11, 36, 22, 22, 12, 14, 11, 23, 8, 12, 2, 4};
  const int class3[] = {5, 29, 2, 48, 40, 38, 35, 28, 40, 10, 14, 7, 28, 20, 28, 48, 33, 7,
                        4, 16, 8, 28, 10, 34, 29, 25, 25, 8,  21, 2, 3,  12, 19, 42, 26, 4};
  for (DisplayLanguage lang : kAllLanguages) {
    SCOPED_TRACE(to_string(lang));
    const lesson::Bank& b2 = lesson::bank(2, lang);
    const lesson::Bank& b3 = lesson::bank(3, lang);
    ASSERT_EQ(b2.size(), 19u);
    ASSERT_EQ(b3.size(), 36u);
    for (std::size_t r = 0; r < b2.size(); ++r) EXPECT_EQ(b2[r].answer, class2[r]) << r;
    for (std::size_t r = 0; r < b3.size(); ++r) EXPECT_EQ(b3[r].answer, class3[r]) << r;
  }
  // German stores two answers with a trailing blank; the text is kept as stored.
  const lesson::Bank& de = lesson::bank(3, DisplayLanguage::German);
  EXPECT_EQ(de[10].answer_text, "14 ");
  EXPECT_EQ(de[28].answer_text, "21 ");
  EXPECT_EQ(lesson::bank(2, DisplayLanguage::Russian)[0].text,
            "У плотника 25 дощечек. Сколько скворечников можно сделать если на один уходит 5 "
            "дощечек");
  EXPECT_EQ(lesson::bank(3, DisplayLanguage::English)[20].text, "How many hours a day 1/3");
}

TEST(Banks, TheRussianAndEnglishTextsKeepTheirTrailingBlanksAndTheirCyrillicLetter) {
  lesson::load_game_banks();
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
    const lesson::Bank& b = lesson::bank(c.level, c.lang);
    std::vector<std::size_t> ending_in_blank;
    for (std::size_t r = 0; r < b.size(); ++r)
      if (b[r].text.ends_with(' ')) ending_in_blank.push_back(r);
    EXPECT_EQ(ending_in_blank, c.rows);
  }
  // The English class-2 row 17 begins with the Cyrillic capital Em, not a Latin M.
  EXPECT_EQ(lesson::bank(2, DisplayLanguage::English)[17].text.substr(0, 3), "\xD0\x9Cm");
  EXPECT_EQ(lesson::bank(2, DisplayLanguage::English)[3].text,
            "height of five-story building - 15 meters, and the height of a three-storey house - "
            "11 meters. How many meters above the five-story building a three-story? ");
}

TEST(Banks, BrokenBanksAreRefusedNamingTheFileAndRow) {
  struct Case {
    const char* name;
    std::function<void(BankCopy&)> breaks;
    std::vector<std::string> message_has;
  };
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
         c.edit("class3_de.json", [](nlohmann::json& j) { j[35].push_back("x"); });
       },
       {"class3_de.json", "row 35"}},
      {"answer differs from the Russian row",
       [](BankCopy& c) { c.edit("class2_en.json", [](nlohmann::json& j) { j[7][1] = "12"; }); },
       {"class2_en.json", "row 7", "12", "11"}},
  };
  lesson::load_game_banks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BankCopy copy;
    ASSERT_EQ(load_error(copy.dir()), "") << "the untouched copy loads";
    c.breaks(copy);
    std::string message = load_error(copy.dir());
    ASSERT_FALSE(message.empty()) << "accepted";
    for (const std::string& part : c.message_has)
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  // A refused load leaves the banks in use as they were (those of the last good load).
  EXPECT_EQ(lesson::bank(2, DisplayLanguage::English)[7].answer, 11);
}

}  // namespace
