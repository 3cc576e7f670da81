// The record as a child's play fills it, through the headless runner: one row per tap (not one
// per card), timed from the exercise's first frame, dated by the script's clock; one row per
// timed run; the "history" dump and the "clock" command; and the game's record file, on the
// disk whenever the game goes to the background.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/headless_game.h"
#include "app/history.h"
#include "progress/recorder.h"
#include "state/game_context.h"

using nlohmann::json;

namespace {

struct Game {
  std::ostringstream out, err;
  ScriptSource source;
  std::unique_ptr<HeadlessGame> game;
  std::size_t read = 0;

  Game() {
    std::istringstream none;
    open_script("-", none, err, source);
    game = std::make_unique<HeadlessGame>(out, source.context);
  }
  // Runs the lines; the dumps they wrote.
  std::vector<json> run(const std::string& lines) {
    std::istringstream script(lines);
    EXPECT_EQ(game->runner.run(script, err), 0) << err.str();
    std::vector<json> dumps;
    std::istringstream trace(out.str().substr(read));
    read = out.str().size();
    for (std::string line; std::getline(trace, line);) {
      json j = json::parse(line);
      if (j["ev"] == "dump") dumps.push_back(j);
    }
    return dumps;
  }
};

// Class 1 chosen in the menu and its lesson's first exercise up, on a known morning.
constexpr const char* kClassOneLesson = R"({"clock": "2026-12-20T09:00:00"}
{"seed": 7}
{"load": "main"}
{"frames": 3}
{"click": "Button1"}
{"click": "Play"}
{"frames": 5}
)";

TEST(HistoryDump, OneRowPerTapTimedFromTheExercisesFirstFrame) {
  Game g;
  auto lesson = g.run(std::string(kClassOneLesson) + R"({"dump": "lesson"}
)");
  ASSERT_EQ(lesson.size(), 1u);
  json l = lesson[0]["lesson"];
  int ot = l["ot"], wrong = ot;
  for (int v : l["slots"])
    if (v != ot) wrong = v;
  ASSERT_NE(wrong, ot);
  auto d = g.run("{\"wait\": 1.5}\n{\"tap\": \"Ka" + std::to_string(wrong) +
                 "\"}\n{\"wait\": 0.5}\n{\"tap\": \"Ka" + std::to_string(ot) +
                 "\"}\n{\"frames\": 30}\n{\"dump\": \"history\"}\n"
                 "{\"clock\": \"2026-12-21T08:00:00\"}\n{\"dump\": \"history\"}\n");
  ASSERT_EQ(d.size(), 2u);
  json h = d[0]["history"];
  EXPECT_EQ(h["child"], "");
  ASSERT_EQ(h["answers"].size(), 2u) << h.dump();
  json first = h["answers"][0], second = h["answers"][1];
  EXPECT_EQ(first["day"], "2026-12-20");
  EXPECT_EQ(first["class"], 1);
  EXPECT_EQ(first["kind"], l["ds"]);
  EXPECT_EQ(first["prim"], l["prim"]);
  EXPECT_EQ(first["ot"], ot);
  EXPECT_EQ(first["given"], wrong);
  EXPECT_EQ(first["right"], false);
  EXPECT_EQ(second["given"], ot);
  EXPECT_EQ(second["right"], true);
  // Shown in the first frame after the load; five frames and 1.5 s later the tap's release.
  double s1 = first["seconds"], s2 = second["seconds"];
  EXPECT_NEAR(s1, 5.0 / 60 + 1.5 + 1.0 / 60, 2.5 / 60);
  EXPECT_NEAR(s2 - s1, 0.5 + 2.0 / 60, 1.5 / 60);  // the same exercise: the time goes on

  ASSERT_EQ(h["days"].size(), 14u);
  EXPECT_EQ(h["days"][0]["day"], "2026-12-07");
  EXPECT_EQ(h["days"][13], json::parse(R"({"day": "2026-12-20", "answers": 2, "right": 1})"));
  ASSERT_EQ(h["kinds"].size(), 1u);
  EXPECT_EQ(h["kinds"][0], (json{{"class", 1}, {"kind", l["ds"]}, {"answers", 2}, {"right", 1}}));

  // The next morning: the bars move by a day.
  json next = d[1]["history"];
  EXPECT_EQ(next["days"][13], json::parse(R"({"day": "2026-12-21", "answers": 0, "right": 0})"));
  EXPECT_EQ(next["days"][12]["answers"], 2);
}

// The cards go on handling taps until the next exercise loads, and the game manager counts
// each such tap as an answer (its mark drops for a wrong one): the record keeps them too.
TEST(HistoryDump, TapsAfterTheRightAnswerAreAnswersAsTheGameCountsThem) {
  Game g;
  auto before = g.run(std::string(kClassOneLesson) + R"({"dump": "lesson"}
{"dump": "manager"}
)");
  ASSERT_EQ(before.size(), 2u);
  json l = before[0]["lesson"], m = before[1]["manager"];
  int ot = l["ot"], wrong = ot;
  for (int v : l["slots"])
    if (v != ot) wrong = v;
  auto after =
      g.run("{\"tap\": \"Ka" + std::to_string(ot) + "\"}\n{\"wait\": 0.5}\n{\"tap\": \"Ka" +
            std::to_string(wrong) + "\"}\n{\"wait\": 0.5}\n{\"tap\": \"Ka" + std::to_string(ot) +
            "\"}\n{\"frames\": 2}\n{\"dump\": \"lesson\"}\n{\"dump\": \"manager\"}\n"
            "{\"dump\": \"history\"}\n");
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0]["lesson"]["prim"], l["prim"]);  // still the same exercise
  json gm = after[1]["manager"];
  int b1 = gm["B1"], b1_before = m["B1"], ba = gm["Ba"], ba_before = m["Ba"];
  EXPECT_EQ(b1 - b1_before, 3 * 3);  // three taps, each counted once per card
  EXPECT_EQ(ba - ba_before, 2 * 3);
  json answers = after[2]["history"]["answers"];
  ASSERT_EQ(answers.size(), 3u) << answers.dump();
  EXPECT_EQ(answers[0]["right"], true);
  EXPECT_EQ(answers[1]["given"], wrong);
  EXPECT_EQ(answers[1]["right"], false);
  EXPECT_EQ(answers[2]["right"], true);
}

TEST(HistoryDump, TimedExerciseIsOneRowPerRun) {
  Game g;
  g.run(R"({"clock": "2026-12-20T23:59:50"}
{"seed": 11}
{"load": "main"}
{"frames": 2}
{"click": "Button2"}
{"click": "Totimed"}
{"wait": 21}
{"dump": "history"}
)");
  auto& record = kidsums::progress::recorder_of(g.game->engine).record();
  auto runs = record.timed_runs(record.active().id);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].outcome, kidsums::progress::RunOutcome::OutOfTime);
  EXPECT_NEAR(runs[0].seconds, 20, 0.05);
  EXPECT_EQ(runs[0].day, "2026-12-21");  // the clock went past midnight meanwhile
  EXPECT_EQ(runs[0].klass, 2);
  EXPECT_TRUE(record.last_answers(record.active().id, 5).empty());  // no per-tap rows here
}

TEST(HistoryFile, GoingToTheBackgroundPutsEveryAnswerOnTheDisk) {
  namespace fs = std::filesystem;
  fs::path dir =
      fs::temp_directory_path() / ("kidsums-history-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  {
    Game g;
    app::open_history(g.game->engine, kidsums::GameContext::of(g.game->engine), dir);
    auto& record = kidsums::progress::recorder_of(g.game->engine).record();
    ASSERT_TRUE(record.on_file());
    constexpr int kAnswers = 40;  // some 40 synced commits: longer than the frame below
    for (int i = 0; i < kAnswers; ++i) {
      kidsums::progress::Answer a;
      a.day = "2026-12-20";
      a.child = record.active().id;
      a.question = std::to_string(i);
      record.add(a);
    }
    g.run("{\"app\": \"background\"}\n{\"frames\": 1}\n");
    // Counted by another connection, as after the phone ended the game there.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / kidsums::progress::kRecordFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM answers", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), kAnswers);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  fs::remove_all(dir);
}

TEST(HistoryDump, ClockMustBeADateAndTime) {
  for (const char* bad : {R"({"clock": "2026-12-20"})", R"({"clock": "2026-13-01T00:00:00"})",
                          R"({"clock": 5})", R"({"clock": "2026-12-20T09:00:00Z"})"}) {
    std::istringstream script(std::string(bad) + "\n");
    std::ostringstream out, err;
    HeadlessGame game(out);
    EXPECT_EQ(game.runner.run(script, err), 2) << bad;
    EXPECT_EQ(err.str().rfind("line 1: ", 0), 0u) << err.str();
  }
}

}  // namespace
