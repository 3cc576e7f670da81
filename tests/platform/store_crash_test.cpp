// The store survives a crash at any instant: a child process saves the store in a loop and is
// killed with SIGKILL at random moments; each time the file must load with the content of
// one complete save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/store.h"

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
