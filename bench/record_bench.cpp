// The answer record's costs with the record full (200,000 answers of one child over a year,
// every class level and kind): recording one answer (its own transaction, synced, the oldest
// row dropped) on the game thread as before and handed to the writer thread, with the time
// until it is durable; opening the file at start; and the queries the parents' screen runs
// when it opens.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

Answer sample_answer() {
  Answer a;
  a.day = "2026-12-20";
  a.child = 1;
  a.klass = 2;
  a.language = "de";
  a.kind = 1;
  a.question = "12 + 7 + 3 = ?";
  a.right_value = 22;
  a.given = 21;
  return a;
}

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The median and the 99th percentile of the samples as counters, in microseconds.
void report(benchmark::State& state, const std::string& name, std::vector<double> us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  auto at = [&us](double q) { return us[static_cast<std::size_t>(q * double(us.size() - 1))]; };
  state.counters[name + "_p50_us"] = at(0.5);
  state.counters[name + "_p99_us"] = at(0.99);
}

// Before the writer thread: the game thread commits each answer itself (the writer closed).
void BM_RecordAnswerOnGameThread(benchmark::State& state) {
  AnswerRecord record(full_record(state.range(0)));
  record.close_writer();
  Answer a = sample_answer();
  std::vector<double> game;
  for (auto _ : state) {
    a.utc_ms += 1000;
    auto start = Clock::now();
    record.add(a);
    game.push_back(micros(Clock::now() - start));
  }
  if (record.answer_count() == 0) state.SkipWithError("no answer was written");
  report(state, "game", game);
}

// With the writer thread: the game thread's part (handing the answer over, the iteration's
// time) and, waited for outside it, the time until the answer is committed (durable). The
// writer is idle when each answer comes, as between a child's taps.
void BM_RecordAnswerQueued(benchmark::State& state) {
  AnswerRecord record(full_record(state.range(0)));
  Answer a = sample_answer();
  std::vector<double> game, durable;
  for (auto _ : state) {
    a.utc_ms += 1000;
    auto start = Clock::now();
    record.add(a);
    auto handed = Clock::now();
    record.flush();
    auto committed = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
    game.push_back(micros(handed - start));
    durable.push_back(micros(committed - start));
  }
  if (record.answer_count() == 0) state.SkipWithError("no answer was written");
  report(state, "game", game);
  report(state, "durable", durable);
}

// The two in one run, each answer a synced commit: a fixed count, enough for a 99th percentile.
constexpr int kRecordedAnswers = 400;
BENCHMARK(BM_RecordAnswerOnGameThread)
    ->ArgName("rows")
    ->Arg(0)
    ->Arg(kMaxAnswers)
    ->Iterations(kRecordedAnswers)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_RecordAnswerQueued)
    ->ArgName("rows")
    ->Arg(0)
    ->Arg(kMaxAnswers)
    ->Iterations(kRecordedAnswers)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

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
