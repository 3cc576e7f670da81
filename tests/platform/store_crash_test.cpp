// The store and the answer record survive a crash at any instant: a child process saves the
// store (or records answers) in a loop and is killed with SIGKILL at random moments; each time
// the store must load with the content of one complete save, and the record must pass SQLite's
// integrity check and hold every answer committed before the kill. The answers are handed to
// the record's writer thread a few at a time, so that a kill lands while answers are being
// handed over as well as while they are committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/store.h"
#include "progress/answer_record.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 200;

// Saves {"n": i, "k0": i, ..., "k199": i} for i = start, start + 1, ... until killed.
[[noreturn]] void save_forever(const fs::path& file, int start) {
  eng::FileStorage storage(file, [](const std::string&) {});
  for (int i = start;; ++i) {
    eng::StoreMap values;
    values["n"] = i;
    for (int k = 0; k < kKeys; ++k) values["k" + std::to_string(k)] = i;
    storage.write(values);
  }
}

TEST(StoreCrash, EveryKillLeavesTheOldOrTheNewContent) {
  fs::path dir = fs::temp_directory_path() / ("kidsums-crash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / "store.json";
  std::mt19937 gen(20261223);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int last = -1, logs = 0;
  for (int round = 0; round < 300; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_forever(file, last + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(gen)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    eng::FileStorage storage(file, [&](const std::string&) { ++logs; });
    eng::StoreMap values = storage.load();
    ASSERT_EQ(logs, 0) << "round " << round << ": the store file was broken";
    if (values.empty()) {
      ASSERT_EQ(last, -1) << "round " << round << ": a saved store was lost";
      continue;
    }
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kKeys + 1)) << "round " << round;
    int n = values["n"];
    for (const auto& [key, v] : values) ASSERT_EQ(v, n) << "round " << round << " key " << key;
    ASSERT_GE(n, last) << "round " << round << ": older content came back";
    last = n;
  }
  EXPECT_GT(last, 0);  // the child did save between the kills
  fs::remove_all(dir);
}

}  // namespace

namespace {

constexpr int kMostHandedAtOnce = 8;

// Records answers numbered from start on, each question the number, handing over 1 to
// kMostHandedAtOnce before waiting for the writer, and writes the number of the last answer
// committed to the pipe each time, until killed. Any line logged (an answer refused) ends it.
[[noreturn]] void record_forever(const fs::path& file, int start, int report) {
  kidsums::progress::AnswerRecord record(file, [](const std::string&) { ::_exit(3); });
  std::mt19937 gen(static_cast<unsigned>(start));
  std::uniform_int_distribution<int> batch(1, kMostHandedAtOnce);
  for (int i = start;;) {
    int last = i + batch(gen) - 1;
    for (; i <= last; ++i) {
      kidsums::progress::Answer a;
      a.utc_ms = i;
      a.day = "2026-12-20";
      a.child = record.active().id;
      a.question = std::to_string(i);
      a.given = i;
      record.add(a);
    }
    record.flush();
    if (::write(report, &last, sizeof last) != sizeof last) ::_exit(4);
  }
}

std::string integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

TEST(RecordCrash, EveryKillKeepsEveryCommittedAnswer) {
  fs::path dir = fs::temp_directory_path() / ("kidsums-record-crash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / kidsums::progress::kRecordFileName;
  std::mt19937 gen(20261223);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  int committed = -1;
  for (int round = 0; round < 120; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      record_forever(file, committed + 1, report[1]);
    }
    ::close(report[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(gen)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer stopped by itself";
    for (int n; ::read(report[0], &n, sizeof n) == sizeof n;) committed = n;
    ::close(report[0]);

    if (!fs::exists(file)) {
      ASSERT_EQ(committed, -1) << "round " << round;
      continue;
    }
    ASSERT_EQ(integrity(file), "ok") << "round " << round;
    int logs = 0;
    kidsums::progress::AnswerRecord record(file, [&](const std::string&) { ++logs; });
    ASSERT_EQ(logs, 0) << "round " << round << ": the record was set aside";
    auto last = record.last_answers(record.active().id, 1);
    // Every answer reported committed is there, in order, and nothing beyond those handed over.
    std::int64_t rows = record.answer_count();
    ASSERT_GE(rows, committed + 1) << "round " << round << ": a committed answer was lost";
    ASSERT_LE(rows, committed + 1 + kMostHandedAtOnce) << "round " << round;
    ASSERT_EQ(last.empty() ? -1 : std::stoi(last[0].question), rows - 1) << "round " << round;
    committed = static_cast<int>(rows - 1);
  }
  EXPECT_GT(committed, 0);  // the writer did commit between the kills
  fs::remove_all(dir);
}

}  // namespace
