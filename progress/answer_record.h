// The answer record: every answer a child taps in a lesson and every timed run, kept in an
// SQLite database (history.sqlite3 beside the store) so that a parent can see how the child is
// doing. Each answer is its own transaction in a WAL journal: a crash at any instant keeps
// every answer written before it. A file that cannot be opened or is broken is kept aside and
// a new one started; when no file can be written at all, the record lives in memory for the
// session and the game goes on. Damage is found as SQLite meets it (a check of the whole file
// at every start would cost more than the first frame may take); a write that meets it sets
// the file aside then. Children (up to four) and the active one are kept here too.
//
// A synced commit takes milliseconds, more than a frame can spare: on a file, answers and runs
// are handed to a writer thread, which commits each as before (an answer is durable once it
// has). Every other call first waits for the rows handed over before it, so that nothing read
// or changed here is behind the game. A record in memory (the headless runner) and the browser
// (one thread) write at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "progress/record_writer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kidsums::progress {

// One tapped answer of a lesson.
struct Answer {
  std::int64_t utc_ms = 0;
  std::string day;  // the local day, "2026-12-20"
  std::int64_t child = 0;
  int klass = 0;  // the class level, 1 to 3
  std::string language;
  int kind = 0;          // the exercise kind, as the lesson's ds
  std::string question;  // the question text, as the lesson's prim
  int right_value = 0;   // the right answer (the lesson's ot)
  int given = 0;         // the value of the card tapped
  bool right = false;
  double seconds = 0;  // from the exercise's first frame to the tap
};

enum class RunOutcome { Right = 1, Wrong = 2, OutOfTime = 3 };

// One run of the timed exercise.
struct TimedRun {
  std::int64_t utc_ms = 0;
  std::string day;
  std::int64_t child = 0;
  int klass = 0;
  std::string language;
  RunOutcome outcome = RunOutcome::Wrong;
  double seconds = 0;
};

struct Child {
  std::int64_t id = 0;
  std::string name;  // empty until a parent names the child
  int animal = 0;    // the picture, an index into the animal pictures
};

struct DayCount {
  std::string day;
  int answers = 0;
  int right = 0;
};

struct KindCount {
  int klass = 0;
  int kind = 0;
  int answers = 0;
  int right = 0;
  double median_seconds = 0;
};

struct Mistake {
  std::string day;
  int kind = 0;
  std::string question;
  int given = 0;
  int right_value = 0;
};

inline constexpr const char* kRecordFileName = "history.sqlite3";
inline constexpr std::int64_t kMaxAnswers = 200'000;
inline constexpr int kMaxChildren = 4;
// The schema version this build writes; older files are migrated step by step.
inline constexpr int kSchemaVersion = 3;

class AnswerRecord {
 public:
  using Log = std::function<void(const std::string&)>;

  // The record in that file; an empty path keeps it in memory. max_answers bounds each table.
  // log_line is called on the thread that made the record (the game's), never on the writer's:
  // what the writer has to say waits for the next call here.
  explicit AnswerRecord(const std::filesystem::path& file, Log log_line = {},
                        std::int64_t max_answers = kMaxAnswers);
  // Closes the writer first: nothing handed over is lost.
  ~AnswerRecord();
  AnswerRecord(const AnswerRecord&) = delete;
  AnswerRecord& operator=(const AnswerRecord&) = delete;

  // False when the record could not be written to its file and lives in memory instead.
  bool on_file();
  const std::filesystem::path& file() const { return file_; }

  // Each written in a transaction of its own, the oldest rows dropped beyond the bound; a row
  // the disk refuses is lost, with a log line the first time.
  void add(const Answer& a);
  void add(const TimedRun& r);
  // Returns once every row handed over before is committed (or refused).
  void flush();
  // Flushes and ends the writer thread; later rows are written at once, on the calling thread.
  void close_writer();

  // --- children; one exists from the start
  std::vector<Child> children();
  const Child& active() const { return active_; }
  void set_active(std::int64_t id);
  // A new child with the next free animal; none when there are kMaxChildren already.
  std::optional<Child> add_child(const std::string& name);
  void rename_child(std::int64_t id, const std::string& name);
  void set_animal(std::int64_t id, int animal);
  // Removes the child and its history; the last child stays.
  bool remove_child(std::int64_t id);
  // Removes every answer and run of the child.
  void clear_history(std::int64_t child);

  // --- what the parents' screen shows
  // The last n answers of the child, oldest first.
  std::vector<Answer> last_answers(std::int64_t child, int n);
  // The days up to today, oldest first, one entry per day (days without answers too).
  std::vector<DayCount> days(std::int64_t child, const std::string& today, int n);
  // Per class level and kind, the hardest first (the smallest share right, then the most
  // answers).
  std::vector<KindCount> kinds(std::int64_t child);
  // The last n mistakes, newest first.
  std::vector<Mistake> mistakes(std::int64_t child, int n);
  std::vector<TimedRun> timed_runs(std::int64_t child);
  std::int64_t answer_count();

  // Every answer and run of every child as CSV (RFC 4180, a header row).
  std::string export_csv();

 private:
  class Query;
  bool open(const std::filesystem::path& file);
  void close();
  // Sets the broken file aside and starts a new one (or one in memory).
  void start_again(const std::string& why);
  template <class Row>
  void queue(const Row& row);
  template <class Row>
  void add_row(const Row& row);
  // Hands the lines the writer held back to log_line.
  void deliver_held();
  void write(const Answer& a);
  void write(const TimedRun& r);
  void migrate();
  void exec(const char* sql);
  void prepare_all();
  void commit_row(Query& insert, const char* table, std::int64_t& count);
  void load_active();
  void log(const std::string& line);

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  Log log_;
  std::int64_t max_answers_;
  bool on_file_ = false;
  bool write_failed_ = false;
  std::string broken_;  // why a write found the file damaged
  std::int64_t answers_ = 0, runs_ = 0;
  Child active_;
  sqlite3_stmt* insert_answer_ = nullptr;
  sqlite3_stmt* insert_run_ = nullptr;

  std::thread::id owner_ = std::this_thread::get_id();
  // What the writer thread held back for the owner's thread: log lines, and whether it started
  // a new file (whose active child is then read again).
  std::mutex held_mutex_;
  std::vector<std::string> held_logs_;
  bool restarted_ = false;
  std::unique_ptr<RecordWriter> writer_;  // none: rows are written at once
};

// RFC 4180: a cell holding a comma, a quote, a carriage return or a line feed is quoted, its
// quotes doubled; any other cell is written as it is.
std::string csv_cell(const std::string& cell);

}  // namespace kidsums::progress
