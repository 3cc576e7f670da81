// The answer record's costs with the record full (200,000 answers of one child over a year,
// every class level and kind): writing one answer durably on the game thread (its own
// transaction, synced, the oldest row dropped), opening the file at start, and the queries the
// parents' screen runs when it opens.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "progress/answer_record.h"

namespace fs = std::filesystem;
using namespace kidsums::progress;

namespace {

// A record file in the temporary folder holding `rows` answers of child 1, made once.
fs::path full_record(std::int64_t rows) {
  fs::path file = fs::temp_directory_path() / ("kidsums-bench-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(rows) + ".sqlite3");
  if (fs::exists(file)) return file;
  { AnswerRecord make(file); }  // the schema
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open");
  // Spread over 365 days, three classes, eight kinds, a quarter of them wrong.
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < "
                     "?1) INSERT INTO answers(utc_ms, day, child, class, language, kind, question, "
                     "right_value, given, correct, seconds) SELECT 1766000000000 + i * 150000, "
                     "date(1766000000 + i * 150, 'unixepoch'), 1, 1 + i % 3, 'en', i % 8 - 2, "
                     "'12 + 7 = ?', 19, CASE WHEN i % 4 = 0 THEN 18 ELSE 19 END, "
                     "i % 4 <> 0, (i % 97) / 7.0 FROM n",
                     -1, &st, nullptr);
  sqlite3_bind_int64(st, 1, rows);
  if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return file;
}

struct Cleanup {
  ~Cleanup() {
    for (const auto& f : fs::directory_iterator(fs::temp_directory_path()))
      if (f.path().filename().string().rfind("kidsums-bench-" + std::to_string(::getpid()), 0) == 0)
        fs::remove(f.path());
  }
} cleanup;

void BM_RecordAnswer(benchmark::State& state) {
  AnswerRecord record(full_record(state.range(0)));
  Answer a;
  a.day = "2026-12-20";
  a.child = 1;
  a.klass = 2;
  a.language = "de";
  a.kind = 1;
  a.question = "12 + 7 + 3 = ?";
  a.right_value = 22;
  a.given = 21;
  for (auto _ : state) {
    a.utc_ms += 1000;
    if (!record.add(a)) state.SkipWithError("the answer was not written");
  }
}
BENCHMARK(BM_RecordAnswer)
    ->ArgName("rows")
    ->Arg(0)
    ->Arg(kMaxAnswers)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The game's start: opening the full file (its check and the counts).
void BM_OpenRecord(benchmark::State& state) {
  fs::path file = full_record(kMaxAnswers);
  for (auto _ : state) {
    AnswerRecord record(file);
    benchmark::DoNotOptimize(record.active());
  }
}
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the parents' screen reads when it opens: the 14 days, the kinds with their medians,
// the last 20 mistakes (today's mark comes with the days).
void BM_OpenParentsScreen(benchmark::State& state) {
  AnswerRecord record(full_record(kMaxAnswers));
  for (auto _ : state) {
    benchmark::DoNotOptimize(record.days(1, "2026-11-30", 14));
    benchmark::DoNotOptimize(record.kinds(1));
    benchmark::DoNotOptimize(record.mistakes(1, 20));
    benchmark::DoNotOptimize(record.children());
  }
}
BENCHMARK(BM_OpenParentsScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
