// The answer record on its own: what the parents' screen reads from it, the bound, the
// children, the schema's migration from its first version, a broken or unwritable file, the
// CSV export, and the writer thread that commits the answers.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <thread>

#include "progress/answer_record.h"
#include "progress/record_writer.h"

namespace fs = std::filesystem;
using namespace kidsums::progress;

namespace {

// The random suffix keeps test processes running side by side out of each other's files. Tests
// declare it before the record, so C++ destroys it last: the record has closed its file before the
// folder is deleted.
struct TempDir {
  fs::path path =
      fs::temp_directory_path() / ("kidsums-record-" + std::to_string(std::random_device{}()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

// Every answer has the same question, whose right value is 5; a wrong one gives 4. Tests tell
// answers apart by their seconds, which therefore double as a serial number in the loops below.
Answer answer(const std::string& day, int klass, int kind, bool right, double seconds,
              std::int64_t child = 1) {
  Answer a;
  a.day = day;
  a.child = child;
  a.klass = klass;
  a.language = "en";
  a.kind = kind;
  a.question = "2 + 3 = ?";
  a.right_value = 5;
  a.given = right ? 5 : 4;
  a.right = right;
  a.seconds = seconds;
  return a;
}

void sql(const fs::path& file, const char* text) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, text, nullptr, nullptr, &message);
  // The message belongs to SQLite, so it is copied before it is freed. The assertion on rc comes
  // last because a failed ASSERT returns from the function at once, which would leave the
  // connection open.
  std::string why = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

// The rows of the table committed to the file, as another program reading it counts them.
std::int64_t rows_on_disk(const fs::path& file, const char* table = "answers") {
  sqlite3* db = nullptr;
  // -1 stays when the file or the table can't be read, so a failure is never mistaken for an empty
  // table.
  std::int64_t rows = -1;
  // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database. Being
  // a second connection, it sees only what the record has committed.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    std::string q = std::string("SELECT count(*) FROM ") + table;
    if (sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int64(st, 0);
    // The statement goes before the connection: sqlite3_close refuses to close while one is still
    // open. Finalizing null does nothing, so a failed prepare needs no branch.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

TEST(Record, ScreenQueriesCountDaysKindsAndMistakes) {
  AnswerRecord r({});
  ASSERT_EQ(r.active().id, 1);
  // Class 1 sums: 3 answers, 2 right; class 1 signs: 2 answers, 0 right; class 2 sums: 1 right.
  r.add(answer("2026-12-18", 1, 1, true, 2.0));
  r.add(answer("2026-12-18", 1, 1, false, 8.0));
  r.add(answer("2026-12-20", 1, 1, true, 4.0));
  r.add(answer("2026-12-20", 1, -1, false, 1.0));
  r.add(answer("2026-12-20", 1, -1, false, 3.0));
  r.add(answer("2026-12-20", 2, 1, true, 5.0));
  r.add(answer("2026-12-20", 2, 1, true, 5.0, 2));  // another child's: not counted

  // The window ends on the given day and counts it: 14 days back from the 20th start on the 7th,
  // which puts the 18th at index 11. Days without answers keep an entry with zeros, as the 19th
  // shows.
  auto days = r.days(1, "2026-12-20", 14);
  ASSERT_EQ(days.size(), 14u);
  EXPECT_EQ(days.front().day, "2026-12-07");
  EXPECT_EQ(days.back().day, "2026-12-20");
  EXPECT_EQ(days[11].day, "2026-12-18");
  EXPECT_EQ(days[11].answers, 2);
  EXPECT_EQ(days[11].right, 1);
  EXPECT_EQ(days[12].answers, 0);
  // The 20th holds one right sum and two wrong signs in class 1 and one right sum in class 2: 4
  // answers, 2 right. The second child's answer would make it 5.
  EXPECT_EQ(days[13].answers, 4);
  EXPECT_EQ(days[13].right, 2);
  // Across a month and a year end.
  EXPECT_EQ(r.days(1, "2027-01-02", 3).front().day, "2026-12-31");

  // Totals are kept for each pair of class and kind, so kind 1 appears twice. They come with the
  // lowest share of right answers first: 0 of 2, then 2 of 3, then 1 of 1.
  auto kinds = r.kinds(1);
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].kind, -1);  // none right: the hardest
  EXPECT_EQ(kinds[0].answers, 2);
  EXPECT_DOUBLE_EQ(kinds[0].median_seconds, 2.0);  // even count: the mean of the middle two
  EXPECT_EQ(kinds[1].klass, 1);
  EXPECT_EQ(kinds[1].right, 2);
  // The three times are 2, 8 and 4 seconds; sorted, the middle one is 4. A mean would give 4.67.
  EXPECT_DOUBLE_EQ(kinds[1].median_seconds, 4.0);
  EXPECT_EQ(kinds[2].klass, 2);

  // There are three mistakes and room for two: both come from the 20th, and the wrong sum of the
  // 18th is cut off.
  auto mistakes = r.mistakes(1, 2);
  ASSERT_EQ(mistakes.size(), 2u);
  EXPECT_EQ(mistakes[0].day, "2026-12-20");  // newest first
  EXPECT_EQ(mistakes[0].kind, -1);
  EXPECT_EQ(mistakes[1].kind, -1);
  EXPECT_EQ(mistakes[1].given, 4);
  EXPECT_EQ(mistakes[1].right_value, 5);

  // The limit picks the newest two of this child, then they are handed back in the order they were
  // given: the 3-second sign, then the class 2 sum.
  auto last = r.last_answers(1, 2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].seconds, 3.0);  // oldest first
  EXPECT_EQ(last[1].klass, 2);
}

TEST(Record, TheOldestRowsGoBeyondTheBound) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  {
    // The bound of 5 applies to answers and timed runs separately. Eight of each go in with
    // seconds 0 to 7, so 0, 1 and 2 are dropped and the oldest one left is 3.
    AnswerRecord r(file, {}, 5);
    for (int i = 0; i < 8; ++i) {
      Answer a = answer("2026-12-20", 1, 1, true, i);
      r.add(a);
      TimedRun run;
      run.day = "2026-12-20";
      run.child = 1;
      run.seconds = i;
      r.add(run);
    }
    EXPECT_EQ(r.answer_count(), 5);
    EXPECT_EQ(r.last_answers(1, 10).front().seconds, 3.0);
    EXPECT_EQ(r.timed_runs(1).size(), 5u);
    ASSERT_EQ(r.kinds(1).size(), 1u);
    EXPECT_EQ(r.kinds(1)[0].answers, 5);  // the totals follow the rows dropped
  }
  // The count read back from the file keeps the bound.
  AnswerRecord again(file, {}, 5);
  // The file holds seconds 3 to 7. One more must push out 3 and leave 4 as the oldest; a count
  // that began at zero on opening would let a sixth row in.
  again.add(answer("2026-12-20", 1, 1, true, 8));
  EXPECT_EQ(again.answer_count(), 5);
  EXPECT_EQ(again.last_answers(1, 10).front().seconds, 4.0);
}

TEST(RecordWriter, RunsJobsInOrderWithoutHoldingUpTheGame) {
  std::promise<void> gate;
  // A shared future can be copied along with the lambda that captures it, which a plain future
  // can't.
  std::shared_future<void> opened = gate.get_future().share();
  std::atomic<int> ran{0};
  std::vector<int> order;  // written by the jobs only, read once they have run
  RecordWriter writer;
  // This job blocks the writer until the gate opens. The wait has a limit so that a post which ran
  // jobs on the calling thread would fail the check below instead of hanging the test.
  writer.post([opened] { opened.wait_for(std::chrono::seconds(10)); });
  for (int i = 0; i < 5; ++i)
    writer.post([&order, &ran, i] {
      order.push_back(i);
      ++ran;
    });
  EXPECT_EQ(ran.load(), 0);  // handed over while the first job still holds the writer
  gate.set_value();
  // After wait returns, the jobs have finished, so the vector can be read here without a lock.
  writer.wait();
  EXPECT_EQ(ran.load(), 5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(RecordWriter, EndingRunsWhatIsStillQueued) {
  // Declared outside the block because the jobs still queued write to it while the writer is being
  // destroyed.
  std::vector<int> order;
  {
    RecordWriter writer;
    // The pause keeps the writer busy, so the five jobs are still waiting when the block ends and
    // the destructor has to run them.
    writer.post([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    for (int i = 0; i < 5; ++i) writer.post([&order, i] { order.push_back(i); });
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Record, EveryCallSeesTheAnswersHandedOverBeforeIt) {
  TempDir dir;
  AnswerRecord r(dir.path / kRecordFileName);
  // Each read right after three more (wrong) answers were handed to the writer.
  struct Read {
    const char* what;
    std::function<std::size_t(AnswerRecord&)> count;
  } reads[] = {
      {"answer_count", [](AnswerRecord& r) { return std::size_t(r.answer_count()); }},
      {"last_answers", [](AnswerRecord& r) { return r.last_answers(1, 1000).size(); }},
      {"days", [](AnswerRecord& r) { return std::size_t(r.days(1, "2026-12-20", 1)[0].answers); }},
      {"kinds", [](AnswerRecord& r) { return std::size_t(r.kinds(1).at(0).answers); }},
      {"mistakes", [](AnswerRecord& r) { return r.mistakes(1, 1000).size(); }},
      {"export_csv",
       [](AnswerRecord& r) {
         // The header line is taken off the number of line ends. This works while the questions
         // hold no line break and no timed run has been added, which is why the run comes after
         // the loop.
         std::string csv = r.export_csv();
         return std::size_t(std::count(csv.begin(), csv.end(), '\n') - 1);
       }},
  };
  std::size_t handed = 0;
  for (const Read& read : reads) {
    // There is no flush between adding and reading: the read itself has to take in what is still
    // queued. The expected count grows by three each time, from 3 to 18 after the sixth read.
    for (int i = 0; i < 3; ++i, ++handed) r.add(answer("2026-12-20", 1, 1, false, i));
    EXPECT_EQ(read.count(r), handed) << read.what;
  }
  TimedRun run;
  run.day = "2026-12-20";
  run.child = 1;
  r.add(run);
  EXPECT_EQ(r.timed_runs(1).size(), 1u);

  // Clearing and removing come after the answers handed over before them, never under them.
  for (int i = 0; i < 5; ++i) r.add(answer("2026-12-20", 1, 1, true, i));
  // If the clearing overtook the queue, the late answers would be written after it and turn up in
  // the row count at the end. The same holds for removing the child below.
  r.clear_history(1);
  std::int64_t other = r.add_child("Ann")->id;
  for (int i = 0; i < 5; ++i) r.add(answer("2026-12-20", 1, 1, true, i, other));
  EXPECT_TRUE(r.remove_child(other));
  r.flush();
  // Counted through a second connection after the flush, so the zero speaks for the file and not
  // for what the record holds in memory.
  EXPECT_EQ(rows_on_disk(r.file()), 0);
  EXPECT_EQ(rows_on_disk(r.file(), "timed_runs"), 0);
}

TEST(Record, EveryAnswerHandedOverIsOnTheDiskWhenTheGameEnds) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  constexpr int kAnswers = 300;
  {
    AnswerRecord r(file);
    for (int i = 0; i < kAnswers; ++i) {
      Answer a = answer("2026-12-20", 1, 1, true, i);
      // The question carries the serial number, so the check after reopening can prove the order
      // as well as the number.
      a.question = std::to_string(i);
      r.add(a);
      TimedRun run;
      run.child = 1;
      run.seconds = i;
      // The runs go in between the answers, at 0, 10 and so on to 290, which makes 30. Both kinds
      // must survive the ending.
      if (i % 10 == 0) r.add(run);
    }
  }  // the game ends at once
  AnswerRecord again(file);
  // One more than expected is asked for, so that an answer written twice would show in the size.
  auto all = again.last_answers(1, kAnswers + 1);
  ASSERT_EQ(all.size(), std::size_t{kAnswers});
  for (int i = 0; i < kAnswers; ++i) ASSERT_EQ(all[i].question, std::to_string(i));  // in order
  EXPECT_EQ(again.timed_runs(1).size(), std::size_t{kAnswers / 10});
}

TEST(Record, FlushedAnswersAreOnTheDiskAndAClosedWriterWritesAtOnce) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  AnswerRecord r(file);
  for (int i = 0; i < 20; ++i) r.add(answer("2026-12-20", 1, 1, true, i));
  r.flush();  // as when the game goes to the background
  EXPECT_EQ(rows_on_disk(file), 20);
  r.close_writer();  // as when the game ends
  // No flush follows this time: with the writer closed, add must have committed the row by the
  // time it returns, and the next line looks at once.
  r.add(answer("2026-12-20", 1, 1, true, 20));
  EXPECT_EQ(rows_on_disk(file), 21);
}

TEST(Record, ChildrenAreAddedRenamedAndRemovedEachWithTheirHistory) {
  AnswerRecord r({});
  ASSERT_EQ(r.children().size(), 1u);
  EXPECT_EQ(r.active().name, "");
  // The first child exists without being added and has no name; its picture heads the list the
  // added ones are compared with.
  std::vector<int> animals = {r.active().animal};
  for (const char* name : {"Ann", "Bo", "Cy"}) {
    auto c = r.add_child(name);
    ASSERT_TRUE(c);
    animals.push_back(c->animal);
  }
  EXPECT_EQ(animals, (std::vector<int>{0, 1, 2, 3}));  // each a picture of its own
  // The refusal comes back as an empty result, not as an error, so callers must test it before
  // using the child.
  EXPECT_FALSE(r.add_child("Di"));                     // four at most
  // The list follows the order of adding: the first child, then Ann, Bo and Cy at indexes 1 to 3.
  // The checks below rely on these positions.
  auto kids = r.children();
  ASSERT_EQ(kids.size(), 4u);

  r.set_active(kids[2].id);
  EXPECT_EQ(r.active().name, "Bo");
  r.rename_child(kids[2].id, "Bob");
  EXPECT_EQ(r.active().name, "Bob");
  r.add(answer("2026-12-20", 1, 1, true, 1, kids[2].id));
  r.add(answer("2026-12-20", 1, 1, true, 1, kids[1].id));
  // Clearing must reach the totals by kind as well as the rows, and only for this child; the other
  // child's single answer proves the second half.
  r.clear_history(kids[2].id);
  EXPECT_TRUE(r.last_answers(kids[2].id, 5).empty());
  EXPECT_TRUE(r.kinds(kids[2].id).empty());
  EXPECT_EQ(r.kinds(kids[1].id).size(), 1u);
  EXPECT_EQ(r.last_answers(kids[1].id, 5).size(), 1u);

  EXPECT_TRUE(r.remove_child(kids[1].id));
  EXPECT_TRUE(r.last_answers(kids[1].id, 5).empty());
  EXPECT_TRUE(r.remove_child(kids[2].id));  // the active one: another takes its place
  EXPECT_NE(r.active().id, kids[2].id);
  EXPECT_TRUE(r.remove_child(kids[3].id));
  EXPECT_FALSE(r.remove_child(kids[0].id));  // the last child stays
  EXPECT_EQ(r.active().id, kids[0].id);
}

TEST(Record, ActiveChildIsKeptInTheFile) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  std::int64_t id;
  {
    AnswerRecord r(file);
    id = r.add_child("Ann")->id;
    // Adding a child isn't relied on to make it the active one; the choice is made here, and it
    // must still hold after the file is closed and reopened.
    r.set_active(id);
  }
  AnswerRecord again(file);
  EXPECT_EQ(again.active().id, id);
  EXPECT_EQ(again.active().name, "Ann");
}

TEST(Record, FirstSchemaVersionIsMigratedWithItsRows) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  // A file of the first version, as the first build wrote it.
  sql(file, R"(CREATE TABLE answers(id INTEGER PRIMARY KEY, utc_ms INTEGER NOT NULL,
      day TEXT NOT NULL, child INTEGER NOT NULL, class INTEGER NOT NULL, language TEXT NOT NULL,
      kind INTEGER NOT NULL, question TEXT NOT NULL, right_value INTEGER NOT NULL,
      given INTEGER NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL);
    CREATE INDEX answers_by_day ON answers(child, day, correct);
    CREATE TABLE timed_runs(id INTEGER PRIMARY KEY, utc_ms INTEGER NOT NULL, day TEXT NOT NULL,
      child INTEGER NOT NULL, class INTEGER NOT NULL, language TEXT NOT NULL,
      outcome INTEGER NOT NULL, seconds REAL NOT NULL);
    INSERT INTO answers VALUES(1, 0, '2026-12-19', 1, 2, 'de', 7, '4 + ? = 9', 5, 6, 0, 3.5);
    PRAGMA user_version = 1;)");
  // An ordinary migration is no trouble to report, so the log must stay silent.
  int logs = 0;
  AnswerRecord r(file, [&](const std::string&) { ++logs; });
  EXPECT_EQ(logs, 0);
  EXPECT_TRUE(r.on_file());
  // The old file has no table of children, yet its row names child 1. The migrated record must
  // have a child with that id, or the old answers would belong to nobody.
  EXPECT_EQ(r.active().id, 1);
  auto mistakes = r.mistakes(1, 20);
  ASSERT_EQ(mistakes.size(), 1u);
  EXPECT_EQ(mistakes[0].question, "4 + ? = 9");
  EXPECT_EQ(r.kinds(1).at(0).median_seconds, 3.5);
  EXPECT_EQ(r.kinds(1).at(0).answers, 1);  // the totals are counted from the old rows
  // The version is read through a plain connection, to see what the file says rather than what the
  // record believes.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), kSchemaVersion);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(Record, BrokenFilesAreKeptAsideAndANewOneStarted) {
  struct Case {
    const char* what;
    std::string content;
  };
  // The length is given because the string contains a zero byte, at which the constructor would
  // otherwise stop. 16 bytes of signature and 84 of filler make 100, the size of an SQLite header:
  // the file starts like a database and then makes no sense.
  std::string header_only = std::string("SQLite format 3\0", 16) + std::string(84, '\xff');
  for (const Case& c : {Case{"not a database", "these are not the answers\n"},
                        Case{"a cut header", header_only}, Case{"a newer schema", ""}}) {
    TempDir dir;
    fs::path file = dir.path / kRecordFileName;
    // An empty content marks the third case, whose file is a sound database with a version above
    // the known one. The stream in the other branch is a temporary, so it is closed and written
    // out before the record opens the file.
    if (c.content.empty())
      sql(file, "PRAGMA user_version = 99; CREATE TABLE t(x);");
    else
      std::ofstream(file, std::ios::binary) << c.content;
    std::vector<std::string> logs;
    AnswerRecord r(file, [&](const std::string& l) { logs.push_back(l); });
    EXPECT_TRUE(r.on_file()) << c.what;
    // Exactly one message, and it names the file set aside, so that it can be found again.
    ASSERT_EQ(logs.size(), 1u) << c.what;
    EXPECT_NE(logs[0].find("history.sqlite3.broken"), std::string::npos) << logs[0];
    EXPECT_TRUE(fs::exists(dir.path / "history.sqlite3.broken")) << c.what;
    r.add(answer("2026-12-20", 1, 1, true, 1));
    EXPECT_EQ(r.answer_count(), 1) << c.what;
  }
}

TEST(Record, DamagedPagesAreFoundAndTheFileSetAside) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  { AnswerRecord make(file); }
  // The pages after the first (the tables and indexes) are overwritten on the disk.
  sql(file, "PRAGMA journal_mode=DELETE;");
  {
    // Opening for reading as well as writing keeps the old content; output alone would empty the
    // file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Skipping the first 4096 bytes spares the header, so the file still opens as a database and
    // the damage shows only when the tables are used.
    f.seekp(4096);
    f << std::string(4 * 4096, '\x5a');
  }
  std::vector<std::string> logs;
  AnswerRecord r(file, [&](const std::string& l) { logs.push_back(l); });
  r.add(answer("2026-12-20", 1, 1, true, 1));  // the writer meets the damage
  r.flush();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("is broken"), std::string::npos) << logs[0];
  EXPECT_TRUE(fs::exists(dir.path / "history.sqlite3.broken"));
  EXPECT_TRUE(r.on_file());
  EXPECT_EQ(r.answer_count(), 1);                   // the answer went into the new file
  EXPECT_EQ(r.active().id, r.children().at(0).id);  // the new file's child
}

TEST(Record, AFolderThatCannotHoldTheFileKeepsTheRecordInMemory) {
  TempDir dir;
  // A path that runs through a plain file fails for every user, while a folder without write
  // permission would still let root in.
  std::ofstream(dir.path / "plain") << "a file where a folder should be";
  std::vector<std::string> logs;
  AnswerRecord r(dir.path / "plain" / kRecordFileName,
                 [&](const std::string& l) { logs.push_back(l); });
  EXPECT_FALSE(r.on_file());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("cannot be written"), std::string::npos) << logs[0];
  r.add(answer("2026-12-20", 1, 1, true, 1));
  EXPECT_EQ(r.answer_count(), 1);
}

TEST(Record, FullDiskLosesTheAnswerNotTheGame) {
  TempDir dir;
  fs::path file = dir.path / kRecordFileName;
  std::vector<std::string> logs;
  std::vector<std::thread::id> log_threads;
  // The callback notes the calling thread along with the text, for the check further down.
  AnswerRecord r(file, [&](const std::string& l) {
    logs.push_back(l);
    log_threads.push_back(std::this_thread::get_id());
  });
  // This answer is committed before the limit is set; it is the one that must still be counted
  // afterwards.
  r.add(answer("2026-12-20", 1, 1, true, 1));
  r.flush();
  // The disk is full: no file of this process may grow past 256 KB.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that SQLite can report.
  auto old_signal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered; the hard one stays, so the old value can be put back without
  // privileges.
  small.rlim_cur = 256 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Answer big = answer("2026-12-20", 1, 1, true, 2);
  // 1,048,576 characters against a limit of 262,144 bytes: the row can't fit whatever the file
  // already holds.
  big.question = std::string(1 << 20, 'x');
  r.add(big);
  // The second refusal shows that the message isn't repeated for each lost answer.
  r.add(big);
  r.flush();  // the writer refused both
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Limit and signal are restored before the assertions, since a failed ASSERT returns and would
  // leave both in force for the tests that follow.
  std::signal(SIGXFSZ, old_signal);
  ASSERT_EQ(logs.size(), 1u);  // said once
  EXPECT_NE(logs[0].find("the game goes on"), std::string::npos) << logs[0];
  // Said on the game's thread, where the log may be written, not on the writer's.
  EXPECT_EQ(log_threads[0], std::this_thread::get_id());
  EXPECT_EQ(r.answer_count(), 1);
  r.add(answer("2026-12-20", 1, 1, true, 3));  // room again: recorded again
  EXPECT_EQ(r.answer_count(), 2);
  EXPECT_EQ(logs.size(), 1u);
}

// Reads RFC 4180 text back into rows of cells.
std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
  // Parsing starts with one row of one empty cell, so there is always a last cell to append to.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // Within quotes a doubled quote stands for one and the second is skipped; a single one
      // closes the quotes. Commas and line breaks in there are plain text.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A new row also begins with one empty cell, which keeps the last cell valid.
      rows.emplace_back(1);
      ++i;
    } else {
      rows.back().back() += c;
    }
  }
  // The line break after the final record opens a row that never gets any content; it is dropped,
  // and empty text gives no rows.
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

TEST(Record, CsvCellsAreQuotedAsRfc4180Says) {
  // A comma, a quote, a line feed or a carriage return puts the cell in quotes, and quotes within
  // it are doubled. Anything else passes unchanged.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"2 + 3 = ?", "2 + 3 = ?"},
      {"", ""},
      {"7, 8", "\"7, 8\""},
      {"say \"five\"", "\"say \"\"five\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"=1+2", "=1+2"},  // written as it is: no spreadsheet guard
  };
  for (const Case& c : cases) EXPECT_EQ(csv_cell(c.in), c.out) << c.in;
}

TEST(Record, ExportHoldsEveryAnswerAndRunReadableBack) {
  AnswerRecord r({});
  // Name and question together hold commas, quotes and a line break, so the parser only gets them
  // back whole if the export quotes them properly.
  r.rename_child(1, "Ann, \"the first\"");
  Answer a = answer("2026-12-20", 3, 4, false, 12.25);
  a.utc_ms = 1'797'757'200'000;  // 2026-12-20T09:00:00Z
  a.question = "Tom has 3 apples,\nAnn has \"2\". How many?";
  r.add(a);
  TimedRun run;
  run.utc_ms = a.utc_ms;
  run.day = a.day;
  run.child = 1;
  run.klass = 2;
  run.language = "de";
  run.outcome = RunOutcome::OutOfTime;
  run.seconds = 20;
  r.add(run);
  auto rows = parse_csv(r.export_csv());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "record");
  // Answers and timed runs share one header, so each row must have as many cells as it, even where
  // a column doesn't apply.
  for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
  EXPECT_EQ(rows[1], (std::vector<std::string>{"answer", "2026-12-20T09:00:00.000Z", "2026-12-20",
                                               "Ann, \"the first\"", "3", "en", "4", a.question,
                                               "5", "4", "wrong", "12.250"}));
  EXPECT_EQ(rows[2][0], "timed");
  // Column 10 holds the result for both kinds of row: "wrong" for the answer above, the outcome
  // for a run.
  EXPECT_EQ(rows[2][10], "out_of_time");
}

}  // namespace
