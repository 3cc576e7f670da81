// The window program's log: the engine's lines go to a bounded file in the data folder, the
// last run's file is kept beside it, and the terminal gets them only with --verbose. Each
// launch seeds its random source from the system's entropy and logs the seed; --seed sets it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/play_main.h"
#include "platform/sdl/log_file.h"
#include "sdl/render_support.h"

using namespace kidsums;

namespace {

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogFileTest, KeepsTheLastRunBesideItAndStopsAtItsLimit) {
  sdl_support::TempDir dir("log-file");
  std::filesystem::create_directories(dir.path);
  std::filesystem::path file = dir.path / "kidsums.log";
  {
    eng::sdl::LogFile first(file);
    ASSERT_TRUE(first.open());
    first.write("first run");
  }
  {
    eng::sdl::LogFile second(file, 200);
    for (int i = 0; i < 20; ++i) second.write("line " + std::to_string(i));
  }
  EXPECT_NE(read(eng::sdl::LogFile::last_run(file)).find("first run"), std::string::npos);
  EXPECT_EQ(eng::sdl::LogFile::last_run(file).filename(), "kidsums.last.log");
  std::string now = read(file);
  EXPECT_EQ(now.find("first run"), std::string::npos);
  EXPECT_NE(now.find("line 0"), std::string::npos);
  EXPECT_EQ(now.find("line 19"), std::string::npos);
  EXPECT_NE(now.find("the log is full"), std::string::npos);
  EXPECT_LE(now.size(), 200u + 64u);  // the limit and the line that says so
}

struct Launch {
  std::string terminal;  // standard error
  std::string log;       // the log file
  std::string seed;      // the seed it logged
};

// Plays in a window on SDL's off-screen driver until the seed is logged, then closes it.
Launch play(const std::filesystem::path& data, std::vector<std::string> args) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  std::filesystem::path file = data / "brambleworks" / "kidsums" / kLogFileName;
  std::ostringstream terminal;
  std::streambuf* was = std::cerr.rdbuf(terminal.rdbuf());
  std::ostringstream err;
  int status = -1;
  std::atomic<bool> ended{false};
  std::string before = read(file);  // the last run's, until this run moves it aside
  std::thread game([&] {
    status = run_play(args, err);
    ended = true;
  });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  auto logged = [&] {
    std::string now = read(file);
    return now != before && now.find("random seed") != std::string::npos;
  };
  while (!logged() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The window is open once the seed is logged; closed, the game ends.
  while (!ended) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  game.join();
  std::cerr.rdbuf(was);
  unsetenv("XDG_DATA_HOME");
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(status, 0) << err.str();
  Launch r{terminal.str() + err.str(), read(file), ""};
  std::smatch m;
  if (std::regex_search(r.log, m, std::regex("random seed ([0-9]+)"))) r.seed = m[1];
  return r;
}

TEST(WindowLogTest, EachLaunchLogsItsOwnSeedToTheFileAndTheTerminalOnlyWhenVerbose) {
  sdl_support::TempDir data("window-log");
  Launch first = play(data.path, {"--ads", "none"});
  Launch second = play(data.path, {"--ads", "none"});
  ASSERT_FALSE(first.seed.empty()) << first.log;
  ASSERT_FALSE(second.seed.empty()) << second.log;
  EXPECT_NE(first.seed, second.seed) << "two launches started from the same seed";
  EXPECT_EQ(first.terminal.find("random seed"), std::string::npos) << first.terminal;
  EXPECT_NE(read(data.path / "brambleworks" / "kidsums" / "kidsums.last.log")
                .find("random seed " + first.seed),
            std::string::npos);

  Launch chosen = play(data.path, {"--seed", "42", "--verbose", "--ads", "none"});
  EXPECT_EQ(chosen.seed, "42");
  EXPECT_NE(chosen.terminal.find("random seed 42"), std::string::npos) << chosen.terminal;
}

TEST(WindowLogTest, ABadSeedIsRefusedWithoutOpeningAWindow) {
  for (const char* bad : {"x", "-1", "1e3", "99999999999999999999"}) {
    std::ostringstream err;
    EXPECT_EQ(run_play({"--seed", bad}, err), 2) << bad;
    EXPECT_NE(err.str().find("--seed wants a whole number"), std::string::npos) << err.str();
  }
  std::ostringstream err;
  EXPECT_EQ(run_play({"--seed"}, err), 2);
  EXPECT_NE(err.str().find("--seed needs a value"), std::string::npos) << err.str();
}

}  // namespace
