// kidsums --render writes each picture whole or not at all: a write that fails (a full disk)
// names no file and ends the run with a line and exit 1, and a link in the picture folder is
// replaced by the picture, never followed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/render_main.h"
#include "sdl/render_support.h"

using namespace kidsums;

namespace fs = std::filesystem;

namespace {

struct MenuRun {
  int status;
  std::vector<nlohmann::json> shots;
  std::string errors;
};

// Renders the menu into dir/NAME.png for each name, the script written beside dir.
MenuRun render_menu(const fs::path& dir, const std::vector<std::string>& names) {
  fs::path script = dir.string() + ".jsonl";
  {
    std::ofstream s(script);
    s << "{\"load\": \"main\"}\n{\"frames\": 2}\n";
    for (const auto& n : names) s << "{\"screenshot\": \"" << n << "\"}\n";
  }
  std::ostringstream out, err;
  MenuRun r{run_render(dir.string(), script.string(), out, err), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) {
    auto j = nlohmann::json::parse(l);
    if (j["ev"] == "screenshot") r.shots.push_back(j);
  }
  fs::remove(script);
  return r;
}

std::vector<std::string> files_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ScreenshotFiles, AFailedWriteNamesNoFileAndEndsWithAnError) {
  sdl_support::TempDir dir("full");
  fs::create_directories(dir.path);
  // A file size limit far below a picture's size fails the writes as a full disk does.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  MenuRun r = render_menu(dir.path, {"menu", "again"});
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.shots.size(), 2u);
  for (const auto& shot : r.shots) EXPECT_FALSE(shot.contains("file")) << shot;
  std::string expected = "kidsums: cannot write " + (dir.path / "menu.png").string() + ": ";
  EXPECT_EQ(r.errors.rfind(expected, 0), 0u) << r.errors;
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 2) << r.errors;
  EXPECT_EQ(files_in(dir.path), std::vector<std::string>{}) << "a part of a picture is left";

  // With room again the same run writes both.
  MenuRun ok = render_menu(dir.path, {"menu", "again"});
  EXPECT_EQ(ok.status, 0) << ok.errors;
  ASSERT_EQ(ok.shots.size(), 2u);
  EXPECT_EQ(ok.shots[0]["file"], (dir.path / "menu.png").string());
  EXPECT_EQ(files_in(dir.path), (std::vector<std::string>{"again.png", "menu.png"}));
}

TEST(ScreenshotFiles, ALinkInThePictureFolderIsReplacedNeverFollowed) {
  sdl_support::TempDir dir("links");
  sdl_support::TempDir outside("links-outside");
  fs::create_directories(dir.path);
  fs::create_directories(outside.path);
  fs::path precious = outside.path / "precious.txt";
  std::ofstream(precious) << "keep me";
  fs::create_symlink(precious, dir.path / "menu.png");
  fs::create_symlink(outside.path / "new.png", dir.path / "dangling.png");

  MenuRun r = render_menu(dir.path, {"menu", "dangling"});
  EXPECT_EQ(r.status, 0) << r.errors;
  std::ifstream in(precious);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_EQ(files_in(outside.path), std::vector<std::string>{"precious.txt"});
  for (const char* name : {"menu.png", "dangling.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::symlink_status(dir.path / name).type(), fs::file_type::regular);
    EXPECT_EQ(sdl_support::read_png((dir.path / name).string()).w, 800);
  }
}

}  // namespace
