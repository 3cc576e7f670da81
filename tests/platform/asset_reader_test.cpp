// The asset reader: the game's data files (the banks, the settings) come through it, and it
// reads only what a data file can be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/settings.h"
#include "lesson/word_banks.h"
#include "platform/data_files.h"
#include "platform/sdl/assets.h"
#include "state/display_language.h"
#include "support/counting_reader.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of the test's own.
struct Scratch {
  fs::path dir;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kidsums-assets-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path write(const std::string& name, const std::string& content) {
    std::ofstream(dir / name) << content;
    return dir / name;
  }
};

TEST(AssetReaderTest, EveryBankFileIsReadThroughTheReader) {
  testing_support::CountingReader reader;
  auto banks = kidsums::lesson::load_game_banks();
  ASSERT_TRUE(banks);
  // Two class levels in every display language.
  EXPECT_EQ(reader.opened(), 2 * static_cast<int>(std::size(kidsums::kAllLanguages)));
  EXPECT_TRUE(reader.opened_file("lesson/banks/class2_ru.json"));
  EXPECT_TRUE(reader.opened_file("lesson/banks/class3_zh.json"));
}

TEST(AssetReaderTest, TheSettingsFileIsReadThroughTheReader) {
  Scratch scratch;
  fs::path file = scratch.write("kidsums.json", R"({"ads": "none"})");
  testing_support::CountingReader reader;
  std::vector<std::string> args = {"--settings", file.string()};
  app::Settings s = app::load_settings(args, {}, [](const std::string&) {});
  EXPECT_EQ(s.ads, "none");
  EXPECT_EQ(reader.opened(), 1);
  EXPECT_TRUE(reader.opened_file("/kidsums.json"));
}

TEST(AssetReaderTest, ReadsAWholeFileAndRefusesWhatIsNoDataFile) {
  Scratch scratch;
  fs::path file = scratch.write("bank.json", "[[\"a\", \"1\"]]");
  EXPECT_EQ(eng::read_data_file(file, 100), "[[\"a\", \"1\"]]");
  EXPECT_EQ(eng::read_data_file(scratch.write("empty", ""), 100), "");
  fs::path fifo = scratch.dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path file;
    std::uintmax_t max;
    const char* why;
  };
  // A FIFO must be refused at once: a reader that waited for a writer would hang here.
  const Case cases[] = {
      {file, 5, "larger than 5 bytes"},
      {scratch.dir, 100, "folder"},
      {fifo, 100, "not a regular file"},
      {scratch.dir / "absent", 100, "cannot open"},
  };
  for (const Case& c : cases) {
    try {
      eng::read_data_file(c.file, c.max);
      ADD_FAILURE() << c.file << " was read";
    } catch (const eng::FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.file << ": " << e.what();
    }
  }
  EXPECT_TRUE(eng::sdl::asset_reader().exists(file));
  EXPECT_FALSE(eng::sdl::asset_reader().exists(fifo));
  EXPECT_FALSE(eng::sdl::asset_reader().exists(scratch.dir));
}

}  // namespace
