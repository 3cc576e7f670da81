// The lesson through the command line: the runner's "lesson" dump, the bank check at the
// start of a headless run, and kidsums --stats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/headless_main.h"
#include "app/stats.h"
#include "platform/data_root.h"

namespace fs = std::filesystem;

namespace {

// The trace holds one JSON object per line. Dump events keep their trace order, so d[0] belongs to
// the script's first dump.
std::vector<nlohmann::json> dumps(const std::string& trace) {
  std::vector<nlohmann::json> out;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json j = nlohmann::json::parse(line);
    if (j["ev"] == "dump") out.push_back(j);
  }
  return out;
}

// Dumps before any load, inside the lesson and after moving to another scene; only the middle one
// may have content. The draws are queued before the load so that they are waiting when the scene
// needs them: 1.0 comes back as num_animal 1, 5.0 and 10.0 as slots 5 and 10.
TEST(LessonDump, ShowsTheEnabledControllerOfTheLoadedScene) {
  std::istringstream script(
      "{\"dump\": \"lesson\"}\n"
      "{\"language\": \"ko\"}\n"
      "{\"draws\": [1.0, 5.0, 10.0, 0.0]}\n"
      "{\"load\": \"1r\"}\n"
      "{\"frames\": 1}\n"
      "{\"dump\": \"lesson\"}\n"
      "{\"load\": \"manager_demo\"}\n"
      "{\"dump\": \"lesson\"}\n");
  std::ostringstream out, err;
  ASSERT_EQ(run_headless("-", script, out, err), 0) << err.str();
  std::vector<nlohmann::json> d = dumps(out.str());
  ASSERT_EQ(d.size(), 3u);
  EXPECT_TRUE(d[0]["lesson"].is_null());
  // No class chosen: no generator runs; the cards are 0 and two values from 2 to 10.
  EXPECT_EQ(d[1]["lesson"], nlohmann::json::parse(R"({"variant": "NewPref6", "a": 0, "ds": 0,
      "ot": 0, "prim": "", "num_chis": 0, "num_animal": 1, "rr": 0, "slots": [0, 5, 10]})"));
  EXPECT_TRUE(d[2]["lesson"].is_null());
}

// Works on a temporary copy of the banks, so the real ones stay untouched. One copied file becomes
// valid JSON without a single row, which must end the run with status 1 and its name in the error
// text.
TEST(LessonDump, HeadlessRunRefusesBrokenBanks) {
  std::random_device rd;
  fs::path root = fs::temp_directory_path() / ("kidsums-root-" + std::to_string(rd()));
  fs::create_directories(root / "lesson" / "banks");
  for (const auto& f : fs::directory_iterator(eng::data_root() / "lesson" / "banks"))
    fs::copy_file(f.path(), root / "lesson" / "banks" / f.path().filename());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // run reads it.
  std::ofstream(root / "lesson" / "banks" / "class3_it.json", std::ios::trunc) << "[]";
  std::string old = eng::data_root().string();
  setenv("KIDSUMS_ROOT", root.c_str(), 1);
  std::istringstream script("{\"load\": \"1r\"}\n");
  std::ostringstream out, err;
  int status = run_headless("-", script, out, err);
  // The root goes back before the checks, so later tests in this process find the real data again.
  setenv("KIDSUMS_ROOT", old.c_str(), 1);
  fs::remove_all(root);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("class3_it.json"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "") << "nothing ran";
}

// Exact shares do not depend on the sample, so their digits can be searched for literally while
// the observed ones are left alone. The spaces around 7 and 18 keep them from matching inside
// longer numbers.
TEST(Stats, PrintsObservedBesideExactShares) {
  std::ostringstream out, err;
  ASSERT_EQ(run_stats({"2", "de-DE", "20000"}, out, err), 0) << err.str();
  std::string text = out.str();
  EXPECT_NE(text.find("NewPref4"), std::string::npos) << text;
  EXPECT_NE(text.find("   7  "), std::string::npos) << "kind 7 listed\n" << text;
  EXPECT_NE(text.find("0.15517"), std::string::npos) << "0.9 / 5.8 listed\n" << text;
  EXPECT_NE(text.find("  18  "), std::string::npos) << "bank row 18 listed\n" << text;
  EXPECT_NE(text.find("0.04762"), std::string::npos) << "0.9 / 18.9 listed\n" << text;
}

// Each row breaks the arguments in one way: too few or too many, a class outside 1 to 3 or not a
// number, an empty language, a count that is not a positive number.
TEST(Stats, BadArgumentsExitWith2AndAUsageLine) {
  const std::vector<std::vector<std::string>> bad = {{},
                                                     {"1", "ru"},
                                                     {"0", "ru", "10"},
                                                     {"4", "ru", "10"},
                                                     {"x", "ru", "10"},
                                                     {"1", "ru", "0"},
                                                     {"1", "ru", "-5"},
                                                     {"1", "ru", "ten"},
                                                     {"1", "", "10"},
                                                     {"1", "ru", "10", "extra"}};
  for (const auto& args : bad) {
    std::ostringstream out, err;
    EXPECT_EQ(run_stats(args, out, err), 2);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(err.str().rfind("usage: kidsums --stats", 0), 0u) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
