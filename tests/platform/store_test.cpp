/*
 * Runs the file-backed store against real files: round trips, unreadable content, odd file types,
 * the size limit, links, concurrent writers and places that refuse writes. Each fixture test has a
 * directory of its own, and storages made by the fixture's helper report to one shared list of log
 * lines. Tests judge an outcome by the loaded map, the directory's content and those lines
 * together, because an absent file and a broken one both load as empty and only the broken one is
 * logged.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // The process id and test name keep test programs running at the same time out of each other's
    // directories.
    dir = fs::temp_directory_path() /
          ("kidsums-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier process with the same id may have left files here if it died before TearDown.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "store.json";
  }
  // Write permission is restored first: some tests take it from the directory, and its entries
  // could then not be deleted.
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  // Each call makes a new storage on the same file, so a load after a write has to go through the
  // disk. The callback captures this, so the storage must not outlive the fixture.
  eng::FileStorage storage() {
    return eng::FileStorage(file, [this](const std::string& s) { logs.push_back(s); });
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // caller goes on.
  void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  fs::path dir, file;
  std::vector<std::string> logs;
};

// The inner block destroys the first Prefs before the second one reads, so the 9 would show up if
// destruction wrote unsaved values.
TEST_F(StoreFileTest, SavedValuesComeBackInANewStore) {
  {
    eng::Prefs prefs(std::make_unique<eng::FileStorage>(storage()), nullptr);
    prefs.reload();
    EXPECT_EQ(prefs.get_int("hig"), 0);  // absent reads as 0
    prefs.set_int("hig", 7);
    prefs.set_int("highscore", -3);
    prefs.set_int("ключ \"q\"", 2147483647);
    prefs.save();
    prefs.set_int("hig", 9);  // not saved
  }
  eng::Prefs again(std::make_unique<eng::FileStorage>(storage()), nullptr);
  again.reload();
  EXPECT_EQ(again.get_int("hig"), 7);
  EXPECT_EQ(again.get_int("highscore"), -3);
  EXPECT_EQ(again.get_int("ключ \"q\""), 2147483647);
  EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, EveryBrokenFileLoadsAsEmptyAndIsKeptAsideUnderANewNumber) {
  // The integer cases are ones that a silent conversion would turn into plausible values: cut to
  // 32 bits, 4294967296 becomes 0, 18446744073709551615 becomes -1 and -2147483649 becomes
  // 2147483647.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"garbage", "\x01\x02 not json at all"},
      {"truncated", "{\"hig\": 7, \"highsc"},
      {"wrong type", "{\"hig\": \"seven\"}"},
      {"not an object", "[1, 2, 3]"},
      {"fraction", "{\"hig\": 7.5}"},
      {"out of range", "{\"hig\": 4294967296}"},
      {"above the signed 64-bit range", "{\"hig\": 18446744073709551615}"},
      {"below the 32-bit range", "{\"hig\": -2147483649}"},
      {"number overflow", "{\"hig\": 1e99999}"},
      {"huge", std::string(eng::FileStorage::kMaxFileSize + 10, ' ')},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [what, text] = cases[i];
    SCOPED_TRACE(what);
    logs.clear();
    put(text);
    EXPECT_TRUE(storage().load().empty());
    // The first copy has no number and the second gets 2, so i = 0 gives store.json.broken, i = 1
    // gives store.json.broken.2 and the tenth case ends in .10.
    std::string aside = "store.json.broken" + (i == 0 ? "" : "." + std::to_string(i + 1));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("kept as " + aside), std::string::npos) << logs[0];
    EXPECT_FALSE(fs::exists(file));
  }
  // No copy replaced an earlier one.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The sizes are compared after all the cases have run, so a later copy written over an earlier
    // one would be noticed.
    std::string aside = "store.json.broken" + (i == 0 ? "" : "." + std::to_string(i + 1));
    EXPECT_EQ(fs::file_size(dir / aside), cases[i].second.size()) << aside;
  }
}

TEST_F(StoreFileTest, AFolderOrAFifoInPlaceOfTheFileIsBrokenWithoutBlocking) {
  for (bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "fifo" : "folder");
    logs.clear();
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (fifo)
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
      fs::create_directories(file);
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // blocking open would hang the test.
    EXPECT_TRUE(storage().load().empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("kept as store.json.broken"), std::string::npos) << logs[0];
  }
}

// A broken store in a folder the game may not change: the log says that the file stays.
TEST_F(StoreFileTest, ABrokenFileThatCannotBeMovedIsNotClaimedToBeKeptAside) {
  put("not json");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root moves files anywhere: the check runs as an unprivileged user in a child process.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is dropped before the user, because a process that has given up root may no longer
    // change its group. Status 3 tells a failed drop from a failed check, which exits with 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    // The child's log lines go into its own copy of logs, so it checks them itself and reports
    // through its exit status.
    bool empty = storage().load().empty();
    bool told = logs.size() == 1 && logs[0].find("stays where it is") != std::string::npos &&
                logs[0].find("kept as") == std::string::npos;
    ::_exit(empty && told && fs::exists(file) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(dir / "store.json.broken"));
}

// Keys "k0" ... with ten-digit values, about bytes long as compact JSON ({"k0":-2000000000,...}).
eng::StoreMap store_of_size(std::size_t bytes) {
  eng::StoreMap values;
  // Starts at 2 for the braces. The loop stops at the first entry that reaches the target, so the
  // estimate exceeds it by less than one entry.
  std::size_t compact = 2;
  for (int i = 0; compact < bytes; ++i) {
    std::string key = "k" + std::to_string(i);
    values[key] = -2000000000 + i;
    // Quotes, colon, an 11-character value and a comma: "k0" adds 2 + 2 + 1 + 11 + 1 = 17. The
    // last entry has no comma, so the estimate is one byte high.
    compact += key.size() + 2 + 1 + 11 + 1;  // "key":value,
  }
  return values;
}

TEST_F(StoreFileTest, WhatTheStoreWritesItReadsBack) {
  eng::StoreMap values = store_of_size(980'000);
  storage().write(values);
  EXPECT_LE(fs::file_size(file), eng::FileStorage::kMaxFileSize);
  EXPECT_EQ(storage().load(), values);
  EXPECT_TRUE(logs.empty());
  EXPECT_FALSE(fs::exists(dir / "store.json.broken"));
}

TEST_F(StoreFileTest, AStoreTooLargeToReadBackIsNotWrittenAndTheOldFileStays) {
  eng::StoreMap small = {{"hig", 7}};
  storage().write(small);
  // The extra 100 bytes more than cover the estimate's surplus comma, so even the most compact
  // form is over the limit.
  storage().write(store_of_size(eng::FileStorage::kMaxFileSize + 100));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("keeping it in memory"), std::string::npos) << logs[0];
  logs.clear();
  EXPECT_EQ(storage().load(), small);
  EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, APlantedLinkBesideTheStoreIsNeverFollowed) {
  fs::path target = dir / "elsewhere.txt";
  std::ofstream(target) << "precious";
  // The links occupy names that a writer could pick for its temporary file; opening one for
  // writing would overwrite the target.
  for (const char* name : {"store.json.tmp", "store.json.tmp.XXXXXX", "store.json.new"})
    fs::create_symlink(target, dir / name);
  storage().write({{"hig", 3}});
  std::ifstream in(target);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "precious");
  // symlink_status does not follow links, so this also shows that the store itself is no link.
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  EXPECT_EQ(storage().load(), (eng::StoreMap{{"hig", 3}}));
  EXPECT_TRUE(logs.empty());
}

// Two running instances save at once, again and again: every save succeeds, the file always
// holds one whole save, and after both the later save is what loads.
TEST_F(StoreFileTest, TwoInstancesSavingAtOnceLoseNothingAndCorruptNothing) {
  constexpr int kSaves = 150;
  // The parent returns at once with the child's id, so both children are started before either is
  // waited for.
  auto run = [&](int who) {
    pid_t child = ::fork();
    if (child != 0) return child;
    int failures = 0;
    eng::FileStorage mine(file, [&](const std::string&) { ++failures; });
    eng::StoreMap values = store_of_size(60'000);
    for (int i = 0; i < kSaves; ++i) {
      // Every key gets the same number, which names the writer and the save: writer 2's last save
      // is 2149. A mixture of two saves would show as unequal values. kSaves must not exceed 1000,
      // or the numbers of the two writers overlap.
      for (auto& [key, v] : values) v = who * 1000 + i;
      mine.write(values);
    }
    ::_exit(failures == 0 ? 0 : 1);
  };
  pid_t a = run(1), b = run(2);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  for (pid_t child : {a, b}) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  eng::StoreMap loaded = storage().load();
  ASSERT_TRUE(logs.empty()) << logs[0];
  ASSERT_FALSE(loaded.empty());
  int last = loaded.begin()->second;
  // Either writer may finish last, but what remains must be its final save: 1149 or 2149, both 149
  // modulo 1000.
  EXPECT_EQ(last % 1000, kSaves - 1);
  for (const auto& [key, v] : loaded) ASSERT_EQ(v, last) << key;
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename(), "store.json") << "left behind";

  // One after the other, the later save wins whole.
  eng::FileStorage first = storage(), second = storage();
  // The second write lacks "b", and "b" must be gone afterwards: a save replaces the content and
  // does not merge with it.
  first.write({{"a", 1}, {"b", 1}});
  second.write({{"a", 2}});
  EXPECT_EQ(storage().load(), (eng::StoreMap{{"a", 2}}));
}

TEST_F(StoreFileTest, UnwritableFolderKeepsTheStoreInMemoryWithOneLogLine) {
  // Root ignores the permission bits, so the save would succeed and there would be no failure to
  // observe.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  ::chmod(dir.c_str(), 0555);
  eng::Prefs prefs(std::make_unique<eng::FileStorage>(storage()), nullptr);
  prefs.set_int("hig", 5);
  prefs.save();
  prefs.save();
  EXPECT_EQ(prefs.get_int("hig"), 5);
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(StoreFileTest, SaveIntoAMissingFolderFailsWithOneLogLine) {
  // A data folder that is a file cannot hold the store: the game goes on in memory.
  put("x");
  // The parent path is a regular file, so this write fails for root as well, unlike one into a
  // read-only directory.
  eng::FileStorage bad(file / "store.json", [this](const std::string& s) { logs.push_back(s); });
  bad.write({{"hig", 1}});
  bad.write({{"hig", 2}});
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("keeping it in memory"), std::string::npos);
}

TEST(StoreFormat, RoundTripsEveryValue) {
  // Both ends of the 32-bit range must survive, while one below the minimum is refused in the
  // broken-file cases.
  eng::StoreMap values = {{"a", INT32_MIN}, {"b", 0}, {"c", INT32_MAX}, {"", 1}};
  EXPECT_EQ(eng::parse_store(eng::format_store(values)), values);
}

}  // namespace
