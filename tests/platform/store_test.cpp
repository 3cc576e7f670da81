#include "platform/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kidsums-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "store.json";
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  eng::FileStorage storage() {
    return eng::FileStorage(file, [this](const std::string& s) { logs.push_back(s); });
  }
  void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  fs::path dir, file;
  std::vector<std::string> logs;
};

TEST_F(StoreFileTest, SavedValuesComeBackInANewStore) {
  {
    eng::Prefs prefs(std::make_unique<eng::FileStorage>(storage()), nullptr);
    prefs.reload();
    EXPECT_EQ(prefs.GetInt("hig"), 0);  // absent reads as 0
    prefs.SetInt("hig", 7);
    prefs.SetInt("highscore", -3);
    prefs.SetInt("ключ \"q\"", 2147483647);
    prefs.Save();
    prefs.SetInt("hig", 9);  // not saved
  }
  eng::Prefs again(std::make_unique<eng::FileStorage>(storage()), nullptr);
  again.reload();
  EXPECT_EQ(again.GetInt("hig"), 7);
  EXPECT_EQ(again.GetInt("highscore"), -3);
  EXPECT_EQ(again.GetInt("ключ \"q\""), 2147483647);
  EXPECT_FALSE(fs::exists(dir / "store.json.tmp"));
  EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, BrokenFileLoadsAsEmptyAndIsKeptAside) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"garbage", "\x01\x02 not json at all"},
      {"truncated", "{\"hig\": 7, \"highsc"},
      {"wrong type", "{\"hig\": \"seven\"}"},
      {"not an object", "[1, 2, 3]"},
      {"fraction", "{\"hig\": 7.5}"},
      {"out of range", "{\"hig\": 4294967296}"},
      {"number overflow", "{\"hig\": 1e99999}"},
      {"huge", std::string(eng::FileStorage::kMaxFileSize + 10, ' ')},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    logs.clear();
    fs::remove(dir / "store.json.broken");
    put(text);
    EXPECT_TRUE(storage().load().empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("broken"), std::string::npos);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(fs::file_size(dir / "store.json.broken"), text.size());
  }
}

TEST_F(StoreFileTest, UnwritableFolderKeepsTheStoreInMemoryWithOneLogLine) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  ::chmod(dir.c_str(), 0555);
  eng::Prefs prefs(std::make_unique<eng::FileStorage>(storage()), nullptr);
  prefs.SetInt("hig", 5);
  prefs.Save();
  prefs.Save();
  EXPECT_EQ(prefs.GetInt("hig"), 5);
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(StoreFileTest, SaveIntoAMissingFolderFailsWithOneLogLine) {
  // A data folder that is a file cannot hold the store: the game goes on in memory.
  put("x");
  eng::FileStorage bad(file / "store.json", [this](const std::string& s) { logs.push_back(s); });
  bad.write({{"hig", 1}});
  bad.write({{"hig", 2}});
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("keeping it in memory"), std::string::npos);
}

TEST(StoreFormat, RoundTripsEveryValue) {
  eng::StoreMap values = {{"a", INT32_MIN}, {"b", 0}, {"c", INT32_MAX}, {"", 1}};
  EXPECT_EQ(eng::parse_store(eng::format_store(values)), values);
}

}  // namespace
