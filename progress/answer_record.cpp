/*
 * Stores answers, timed runs and children in an SQLite database and answers the questions of the
 * progress screen. add() hands a row to a writer thread if there is one, else writes it directly;
 * the methods that query or edit the data call flush() first, so that the thread and the owner do
 * not use the connection at once. open() brings a file to the current schema. A file that cannot
 * be used is replaced by a database in memory, and a damaged one is moved aside for a fresh file.
 */
#include "progress/answer_record.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "platform/files.h"
#include "platform/wall_clock.h"

namespace kidsums::progress {

namespace {

// An SQLite failure: its result code and message.
struct SqlError : std::runtime_error {
  SqlError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
  int code;
};

// Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB, 267, gives 267 &
// 255 = 11, which is SQLITE_CORRUPT.
bool broken_file(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

// One prepared statement; values are always bound, never written into the SQL.
class AnswerRecord::Query {
 public:
  // Owns its statement and finalizes it at the end. When preparing fails, the destructor does not
  // run, but SQLite has left stmt_ null, so nothing needs freeing.
  Query(sqlite3* db, const char* sql) : db_(db) {
    if (int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); rc != SQLITE_OK)
      throw SqlError(rc, sqlite3_errmsg(db));
  }
  // Borrows a statement that lives as long as the connection. Reset and cleared bindings keep the
  // values of the last use out of this one; the destructor resets it again, so that it does not
  // stay active.
  explicit Query(sqlite3_stmt* kept) : stmt_(kept), kept_(true) {
    db_ = sqlite3_db_handle(kept);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  ~Query() {
    if (kept_)
      sqlite3_reset(stmt_);
    else
      sqlite3_finalize(stmt_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // Parameters count from 1 and result columns from 0. The bind functions return the query, so
  // calls can be chained.
  Query& bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  // Without this overload an int would convert equally well to std::int64_t and to double, and the
  // call would be ambiguous.
  Query& bind(int i, int v) { return bind(i, std::int64_t{v}); }
  Query& bind(int i, double v) {
    sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  Query& bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so v may be a temporary.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while there is a row to read.
  bool step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SqlError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
  }
  std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
  int small(int col) const { return sqlite3_column_int(stmt_, col); }
  double real(int col) const { return sqlite3_column_double(stmt_, col); }
  std::string text(int col) const {
    // sqlite3_column_text() comes first, as it may convert the value, and the byte count has to be
    // that of the converted text. An SQL NULL becomes an empty string.
    const auto* t = sqlite3_column_text(stmt_, col);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool kept_ = false;
};

namespace {

// Each step takes the schema from the version before it to the next one; a new file runs them
// all. Step 1 is the first schema; step 2 adds the children and the indexes of the screen;
// step 3 keeps the totals per kind, which the screen would otherwise count over every answer.
const char* const kMigrations[] = {
    R"(CREATE TABLE answers(id INTEGER PRIMARY KEY, utc_ms INTEGER NOT NULL, day TEXT NOT NULL,
         child INTEGER NOT NULL, class INTEGER NOT NULL, language TEXT NOT NULL,
         kind INTEGER NOT NULL, question TEXT NOT NULL, right_value INTEGER NOT NULL,
         given INTEGER NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL);
       CREATE INDEX answers_by_day ON answers(child, day, correct);
       CREATE TABLE timed_runs(id INTEGER PRIMARY KEY, utc_ms INTEGER NOT NULL, day TEXT NOT NULL,
         child INTEGER NOT NULL, class INTEGER NOT NULL, language TEXT NOT NULL,
         outcome INTEGER NOT NULL, seconds REAL NOT NULL);)",
    R"(CREATE TABLE children(id INTEGER PRIMARY KEY, name TEXT NOT NULL, animal INTEGER NOT NULL);
       INSERT INTO children(id, name, animal)
         SELECT DISTINCT child, '', 0 FROM (SELECT child FROM answers UNION
                                            SELECT child FROM timed_runs);
       INSERT INTO children(name, animal) SELECT '', 0 WHERE NOT EXISTS (SELECT 1 FROM children);
       CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
       INSERT INTO settings VALUES('active_child', (SELECT min(id) FROM children));
       CREATE INDEX answers_by_kind ON answers(child, class, kind, seconds, correct);
       CREATE INDEX answers_mistakes ON answers(child, id) WHERE correct = 0;)",
    R"(CREATE TABLE kind_totals(child INTEGER NOT NULL, class INTEGER NOT NULL,
         kind INTEGER NOT NULL, answered INTEGER NOT NULL, correct INTEGER NOT NULL,
         PRIMARY KEY(child, class, kind)) WITHOUT ROWID;
       INSERT INTO kind_totals SELECT child, class, kind, count(*), sum(correct) FROM answers
         GROUP BY child, class, kind;
       CREATE TRIGGER answer_counted AFTER INSERT ON answers BEGIN
         INSERT INTO kind_totals VALUES(new.child, new.class, new.kind, 1, new.correct)
           ON CONFLICT(child, class, kind) DO UPDATE SET answered = answered + 1,
                                                        correct = correct + new.correct;
       END;
       CREATE TRIGGER answer_uncounted AFTER DELETE ON answers BEGIN
         UPDATE kind_totals SET answered = answered - 1, correct = correct - old.correct
           WHERE child = old.child AND class = old.class AND kind = old.kind;
         DELETE FROM kind_totals WHERE child = old.child AND class = old.class
           AND kind = old.kind AND answered = 0;
       END;)",
};
// migrate() uses kMigrations[version] to go from version to version + 1, so the number of steps
// has to equal the schema number. Whoever adds a step must raise kSchemaVersion too.
static_assert(std::size(kMigrations) == kSchemaVersion);

// The animals a new child gets, the first free one.
constexpr int kAnimals = 8;

}  // namespace

// Quotes a cell only where a comma, a quote or a line break would upset the row, doubling inner
// quotes: a"b becomes "a""b".
std::string csv_cell(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string out = "\"";
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// An empty path asks for a record in memory. With a path, damage leads to start_again(), while
// other errors, such as a read-only file, leave the file alone and fall back to memory.
AnswerRecord::AnswerRecord(const std::filesystem::path& file, Log log_line,
                           std::int64_t max_answers)
    : file_(file), log_(std::move(log_line)), max_answers_(max_answers) {
  if (!file.empty()) {
    try {
      on_file_ = open(file);
    } catch (const SqlError& e) {
      if (broken_file(e.code))
        start_again(e.what());
      else
        log("the answer record " + file.string() + " cannot be written (" + e.what() +
            "); answers are kept only until the game ends");
    }
  }
  // start_again() may already have opened a database in memory; this then opens another, equally
  // empty one.
  if (!on_file_) open({});
  load_active();
#ifndef __EMSCRIPTEN__
  // Rows in memory need no waiting for a disk, so they are written directly, without a thread.
  if (on_file_) writer_ = std::make_unique<RecordWriter>();
#endif
}

// Runs in the constructor or, when damage shows during a write, on the thread that writes. It
// leaves an open database behind: a new file if the old one could be moved aside, else one in
// memory.
void AnswerRecord::start_again(const std::string& why) {
  close();
  std::string aside_why;
  auto aside = eng::keep_aside(file_, aside_why);
  if (aside) {
    std::error_code ec;
    // The -wal journal belongs to the database it was written for, so it goes with the old file
    // and does not lie beside a new one of the same name.
    for (const char* part : {"-wal", "-shm"})
      if (std::filesystem::exists(file_.string() + part, ec))
        std::filesystem::rename(file_.string() + part, aside->string() + part, ec);
  }
  log("the answer record " + file_.string() + " is broken (" + why + "); " +
      (aside ? "kept as " + aside->filename().string() + ", a new one is started"
             : "it cannot be moved aside (" + aside_why + ")"));
  on_file_ = false;
  try {
    // A file that could not be moved is not opened again, so its content stays as it was.
    on_file_ = aside && open(file_);
  } catch (const SqlError& again) {
    log("the new answer record cannot be written either (" + std::string(again.what()) +
        "); answers are kept only until the game ends");
  }
  if (!on_file_) open({});
  std::lock_guard lock(held_mutex_);
  // active_ still describes a child of the old database. It belongs to the owner's thread, so the
  // flag leaves the reloading to the next flush().
  restarted_ = true;
}

// Statements have to be finalized first, since sqlite3_close() refuses a connection that still has
// some. Null pointers are accepted, so this also works before the first open() and twice in a row.
void AnswerRecord::close() {
  sqlite3_finalize(insert_answer_);
  sqlite3_finalize(insert_run_);
  insert_answer_ = insert_run_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

AnswerRecord::~AnswerRecord() {
  // The writer's rows use the connection, so it has to finish before the connection closes.
  close_writer();
  close();
}

void AnswerRecord::log(const std::string& line) {
  // log_ is called on the owner's thread alone. Lines from the writer wait in held_logs_ until
  // deliver_held() passes them on.
  if (std::this_thread::get_id() != owner_) {
    std::lock_guard lock(held_mutex_);
    held_logs_.push_back(line);
  } else if (log_) {
    log_(line);
  }
}

void AnswerRecord::deliver_held() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(held_mutex_);
    // The lines are swapped out under the mutex and logged after it is released, so a slow log
    // does not hold up the writer.
    lines.swap(held_logs_);
  }
  for (const std::string& line : lines) log(line);
}

// After this the rows handed over so far have been dealt with, and the owner may use the
// connection until it queues another row.
void AnswerRecord::flush() {
  if (writer_) writer_->wait();
  bool restarted = false;
  {
    std::lock_guard lock(held_mutex_);
    std::swap(restarted, restarted_);
  }
  // The new file has children of its own; the writer is idle, so the file may be read here.
  if (restarted) load_active();
  deliver_held();
}

void AnswerRecord::close_writer() {
  flush();
  // Idle and handed nothing more (only this thread hands rows over): ends at once.
  writer_.reset();
}

// Runs several statements from one string, which the migration steps need; a Query prepares just
// one.
void AnswerRecord::exec(const char* sql) {
  char* message = nullptr;
  if (int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message); rc != SQLITE_OK) {
    // The message is copied before sqlite3_free() releases it.
    std::string what = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw SqlError(sqlite3_extended_errcode(db_), what);
  }
}

// Returns true for a file and false for a database in memory; failures are thrown. An older
// connection is closed first, including one left half open by an open() that threw.
bool AnswerRecord::open(const std::filesystem::path& file) {
  close();
  std::string name = file.empty() ? ":memory:" : file.string();
  int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails, and the message is read from
  // it. close() releases it later.
  if (rc != SQLITE_OK) throw SqlError(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db_, 1);
  if (!file.empty()) {
    // SQLite may open a file read-only although writing was asked for, so success above does not
    // yet mean that answers can be stored.
    if (sqlite3_db_readonly(db_, "main") == 1) throw SqlError(SQLITE_READONLY, "read-only file");
    // WAL: a commit appends to the journal, so a kill mid-write leaves the last commit whole.
    // FULL syncs every commit: an answer committed is on the disk.
    Query wal(db_, "PRAGMA journal_mode=WAL");
    if (!wal.step() || wal.text(0) != "wal") throw SqlError(SQLITE_CANTOPEN, "no WAL journal");
    exec("PRAGMA synchronous=FULL");
  }
  migrate();
  // Preparing checks the table names, so the tables have to exist by now.
  prepare_all();
  {
    Query a(db_, "SELECT count(*) FROM answers");
    a.step();
    // Counted once here and carried on by commit_row(), which would otherwise count the table for
    // each new row.
    answers_ = a.integer(0);
    Query r(db_, "SELECT count(*) FROM timed_runs");
    r.step();
    runs_ = r.integer(0);
  }
  return !file.empty();
}

void AnswerRecord::migrate() {
  Query v(db_, "PRAGMA user_version");
  v.step();
  // SQLite gives 0 for a new file, so all the steps run.
  int version = v.small(0);
  // The code makes broken_file() true, so a file from a newer program is set aside unchanged
  // instead of being written with an older schema.
  if (version > kSchemaVersion)
    throw SqlError(SQLITE_NOTADB,
                   "written by a newer kidsums (schema " + std::to_string(version) + ")");
  for (; version < kSchemaVersion; ++version) {
    // Each step and its version number commit together: a kill between steps resumes.
    exec("BEGIN IMMEDIATE");
    try {
      exec(kMigrations[version]);
      exec(("PRAGMA user_version=" + std::to_string(version + 1)).c_str());
      exec("COMMIT");
    } catch (const SqlError&) {
      // The result is ignored: after some errors SQLite has already rolled back by itself. The
      // first error is the one passed on.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

void AnswerRecord::prepare_all() {
  auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
    // These two statements are kept and run again for each row, which SQLITE_PREPARE_PERSISTENT
    // tells SQLite.
    if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
        rc != SQLITE_OK)
      throw SqlError(rc, sqlite3_errmsg(db_));
  };
  prepare(
      "INSERT INTO answers(utc_ms, day, child, class, language, kind, question, right_value, "
      "given, correct, seconds) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
      insert_answer_);
  prepare(
      "INSERT INTO timed_runs(utc_ms, day, child, class, language, outcome, seconds) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      insert_run_);
}

// Runs a bound insert and the trimming of the oldest rows in one transaction, so the table does
// not exceed its limit between commits. It does not throw SqlError: damage to a file is noted in
// broken_, and other failures are logged.
void AnswerRecord::commit_row(Query& insert, const char* table, std::int64_t& count) {
  // The table names are this file's own constants; only values are bound.
  std::string trim = std::string("DELETE FROM ") + table + " WHERE id IN (SELECT id FROM " + table +
                     " ORDER BY id LIMIT ?1)";
  try {
    // IMMEDIATE takes the write lock now, so a locked database shows here and not halfway through.
    exec("BEGIN IMMEDIATE");
    try {
      insert.step();
      // With 100 rows and a limit of 100 the excess is 1 and the oldest row goes. With 120 rows,
      // as after the limit was lowered, it is 21, and 100 remain.
      std::int64_t excess = count + 1 - max_answers_;
      if (excess > 0) Query(db_, trim.c_str()).bind(1, excess).step();
      exec("COMMIT");
      // Changed after the commit, so a rolled back insert is not counted.
      count = std::min(count + 1, max_answers_);
    } catch (const SqlError&) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const SqlError& e) {
    // Damage found while writing: the file is set aside once the statement is let go.
    if (on_file_ && broken_file(e.code)) {
      // The file cannot be replaced here, as the caller's Query still holds the insert statement
      // that close() would finalize. add_row() does it after write() has returned.
      broken_ = e.what();
      return;
    }
    // Only the first failure is logged, so that a full disk does not bring a line for each answer.
    if (!write_failed_)
      log("an answer could not be written to the record (" + std::string(e.what()) +
          "); the game goes on");
    write_failed_ = true;
  }
}

void AnswerRecord::write(const Answer& a) {
  // q borrows the kept insert and resets it when write() returns, also after a failure. The
  // numbers in the binds follow the ?1 to ?11 of prepare_all().
  Query q(insert_answer_);
  q.bind(1, a.utc_ms).bind(2, a.day).bind(3, a.child).bind(4, a.klass).bind(5, a.language);
  q.bind(6, a.kind).bind(7, a.question).bind(8, a.right_value).bind(9, a.given);
  q.bind(10, a.right ? 1 : 0).bind(11, a.seconds);
  commit_row(q, "answers", answers_);
}

template <class Row>
void AnswerRecord::add_row(const Row& row) {
  // Writes a row and, if that uncovered a damaged file, starts a new one and writes the row again
  // there, so that the answer which met the damage is not lost.
  write(row);
  if (!broken_.empty()) {
    start_again(broken_);
    broken_.clear();
    write(row);  // into the new file
  }
}

template <class Row>
void AnswerRecord::queue(const Row& row) {
  if (writer_) {
    // The row is copied into the task, because the caller's object may be gone by the time the
    // writer gets to it.
    writer_->post([this, row] { add_row(row); });
    // Passes on messages held since the last call without waiting for this row.
    deliver_held();
  } else {
    add_row(row);
    // Picks up a restart that add_row() has just caused.
    flush();
  }
}

void AnswerRecord::add(const Answer& a) {
  queue(a);
}

void AnswerRecord::add(const TimedRun& r) {
  queue(r);
}

void AnswerRecord::write(const TimedRun& r) {
  Query q(insert_run_);
  q.bind(1, r.utc_ms).bind(2, r.day).bind(3, r.child).bind(4, r.klass).bind(5, r.language);
  q.bind(6, static_cast<int>(r.outcome)).bind(7, r.seconds);
  commit_row(q, "timed_runs", runs_);
}

bool AnswerRecord::on_file() {
  // The writer may have switched to memory in start_again(), so on_file_ is read after it is idle.
  flush();
  return on_file_;
}

void AnswerRecord::load_active() {
  // Sorts the active child first and takes one row: with children 1, 2, 3 and active child 2 the
  // order is 2, 1, 3. If the setting is missing or names no child, the lowest id wins.
  Query q(db_,
          "SELECT c.id, c.name, c.animal FROM children c LEFT JOIN settings s "
          "ON s.key = 'active_child' ORDER BY c.id = s.value DESC, c.id LIMIT 1");
  if (q.step()) active_ = {q.integer(0), q.text(1), q.small(2)};
}

std::vector<Child> AnswerRecord::children() {
  flush();
  std::vector<Child> out;
  Query q(db_, "SELECT id, name, animal FROM children ORDER BY id");
  while (q.step()) out.push_back({q.integer(0), q.text(1), q.small(2)});
  return out;
}

void AnswerRecord::set_active(std::int64_t id) {
  flush();
  try {
    Query(db_, "INSERT OR REPLACE INTO settings VALUES('active_child', ?1)").bind(1, id).step();
  } catch (const SqlError& e) {
    log("the active child could not be kept (" + std::string(e.what()) + ")");
  }
  // Even unsaved, the choice holds for this session.
  for (const Child& c : children())
    if (c.id == id) active_ = c;
}

std::optional<Child> AnswerRecord::add_child(const std::string& name) {
  flush();
  std::vector<Child> all = children();
  // At the limit nothing is stored, and the caller gets no child, just as after a failed insert.
  if (static_cast<int>(all.size()) >= kMaxChildren) return std::nullopt;
  std::set<int> taken;
  for (const Child& c : all) taken.insert(c.animal);
  // With animals 0, 1 and 3 taken the new child gets 2. With 0 to 6 taken it gets 7, whether that
  // is free or not.
  int animal = 0;
  while (taken.count(animal) && animal < kAnimals - 1) ++animal;
  try {
    Query(db_, "INSERT INTO children(name, animal) VALUES(?1, ?2)")
        .bind(1, name)
        .bind(2, animal)
        .step();
  } catch (const SqlError& e) {
    log("a child could not be added (" + std::string(e.what()) + ")");
    return std::nullopt;
  }
  // The new child does not become the active one; that takes a call to set_active().
  return Child{sqlite3_last_insert_rowid(db_), name, animal};
}

void AnswerRecord::rename_child(std::int64_t id, const std::string& name) {
  flush();
  try {
    Query(db_, "UPDATE children SET name = ?1 WHERE id = ?2").bind(1, name).bind(2, id).step();
  } catch (const SqlError& e) {
    log("a child could not be renamed (" + std::string(e.what()) + ")");
  }
  // active_ is a copy, so it is changed along with the row, and also when the update failed, for
  // the rest of the session.
  if (active_.id == id) active_.name = name;
}

void AnswerRecord::set_animal(std::int64_t id, int animal) {
  flush();
  try {
    Query(db_, "UPDATE children SET animal = ?1 WHERE id = ?2").bind(1, animal).bind(2, id).step();
  } catch (const SqlError& e) {
    log("a child's animal could not be kept (" + std::string(e.what()) + ")");
  }
  // As with a name, the copy follows the choice even if the row could not be changed.
  if (active_.id == id) active_.animal = animal;
}

bool AnswerRecord::remove_child(std::int64_t id) {
  flush();
  std::vector<Child> all = children();
  // The last child stays, since the record needs one to be active.
  if (all.size() <= 1) return false;
  try {
    // The child and its rows go in one transaction, so a failure leaves them complete. The delete
    // trigger on answers takes their share out of kind_totals.
    exec("BEGIN IMMEDIATE");
    try {
      for (const char* sql :
           {"DELETE FROM answers WHERE child = ?1", "DELETE FROM timed_runs WHERE child = ?1",
            "DELETE FROM children WHERE id = ?1"})
        Query(db_, sql).bind(1, id).step();
      exec("COMMIT");
    } catch (const SqlError&) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const SqlError& e) {
    log("a child could not be removed (" + std::string(e.what()) + ")");
    return false;
  }
  // The list was read before the deletion, so it still holds the removed child. Its first entry
  // takes over, or the second if the first is the one removed.
  if (active_.id == id) set_active(all.front().id == id ? all[1].id : all.front().id);
  answers_ = answer_count();
  return true;
}

// Deletes the answers and runs but keeps the child. Both counts are then read anew, since
// commit_row() decides by them how much to trim.
void AnswerRecord::clear_history(std::int64_t child) {
  flush();
  try {
    exec("BEGIN IMMEDIATE");
    try {
      Query(db_, "DELETE FROM answers WHERE child = ?1").bind(1, child).step();
      Query(db_, "DELETE FROM timed_runs WHERE child = ?1").bind(1, child).step();
      exec("COMMIT");
    } catch (const SqlError&) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const SqlError& e) {
    log("the history could not be cleared (" + std::string(e.what()) + ")");
  }
  answers_ = answer_count();
  Query r(db_, "SELECT count(*) FROM timed_runs");
  r.step();
  runs_ = r.integer(0);
}

std::int64_t AnswerRecord::answer_count() {
  flush();
  Query q(db_, "SELECT count(*) FROM answers");
  q.step();
  return q.integer(0);
}

std::vector<Answer> AnswerRecord::last_answers(std::int64_t child, int n) {
  flush();
  // The inner query picks the n newest answers, the outer one turns them round, so the result runs
  // from oldest to newest.
  Query q(db_,
          "SELECT utc_ms, day, child, class, language, kind, question, right_value, given, "
          "correct, seconds FROM (SELECT * FROM answers WHERE child = ?1 ORDER BY id DESC "
          "LIMIT ?2) ORDER BY id");
  q.bind(1, child).bind(2, n);
  std::vector<Answer> out;
  while (q.step())
    out.push_back({q.integer(0), q.text(1), q.integer(2), q.small(3), q.text(4), q.small(5),
                   q.text(6), q.small(7), q.small(8), q.small(9) != 0, q.real(10)});
  return out;
}

std::vector<DayCount> AnswerRecord::days(std::int64_t child, const std::string& today, int n) {
  flush();
  std::vector<DayCount> out;
  // One entry per day, oldest first, so that days without answers show as 0: for n = 3 and
  // 2024-03-01 these are 2024-02-28, 2024-02-29 and 2024-03-01.
  for (int i = n - 1; i >= 0; --i) out.push_back({eng::add_days(today, -i), 0, 0});
  // Happens for n of 0 or less; out.front() below needs an entry.
  if (out.empty()) return out;
  // Days written YYYY-MM-DD sort as text in the order of the calendar, so the range can be
  // compared directly.
  Query q(db_,
          "SELECT day, count(*), sum(correct) FROM answers WHERE child = ?1 AND day >= ?2 AND "
          "day <= ?3 GROUP BY day");
  q.bind(1, child).bind(2, out.front().day).bind(3, today);
  while (q.step()) {
    std::string day = q.text(0);
    for (DayCount& d : out)
      if (d.day == day) d = {day, q.small(1), q.small(2)};
  }
  return out;
}

std::vector<KindCount> AnswerRecord::kinds(std::int64_t child) {
  flush();
  std::vector<KindCount> out;
  {
    Query q(db_,
            "SELECT class, kind, answered, correct FROM kind_totals WHERE child = ?1 "
            "ORDER BY class, kind");
    q.bind(1, child);
    while (q.step()) out.push_back({q.small(0), q.small(1), q.small(2), q.small(3), 0});
  }
  // The median: the middle one or two of the group's times, read along the index.
  for (KindCount& k : out) {
    // Five answers take one time at offset 2, the third; four take two at offset 1, the second and
    // third, and their mean is the median.
    int take = k.answers % 2 ? 1 : 2;
    Query mid(db_,
              "SELECT seconds FROM answers WHERE child = ?1 AND class = ?2 AND kind = ?3 "
              "ORDER BY seconds LIMIT ?4 OFFSET ?5");
    mid.bind(1, child).bind(2, k.klass).bind(3, k.kind).bind(4, take).bind(5, (k.answers - 1) / 2);
    double sum = 0;
    while (mid.step()) sum += mid.real(0);
    k.median_seconds = sum / take;
  }
  // Puts the kinds with the lowest share of right answers first. Ties in both share and count keep
  // the order by class and kind from the query.
  std::stable_sort(out.begin(), out.end(), [](const KindCount& a, const KindCount& b) {
    // a.right / a.answers < b.right / b.answers, without a division.
    std::int64_t l = std::int64_t{a.right} * b.answers, r = std::int64_t{b.right} * a.answers;
    // 1 of 2 against 3 of 5 compares 1 * 5 = 5 with 3 * 2 = 6, so the first comes earlier. At
    // equal shares, 2 of 4 comes before 1 of 2, having more answers.
    return l != r ? l < r : a.answers > b.answers;
  });
  return out;
}

std::vector<Mistake> AnswerRecord::mistakes(std::int64_t child, int n) {
  flush();
  // Newest first, unlike last_answers(). The condition correct = 0 matches that of the partial
  // index answers_mistakes, which can therefore serve this query.
  Query q(db_,
          "SELECT day, kind, question, given, right_value FROM answers WHERE child = ?1 AND "
          "correct = 0 ORDER BY id DESC LIMIT ?2");
  q.bind(1, child).bind(2, n);
  std::vector<Mistake> out;
  while (q.step()) out.push_back({q.text(0), q.small(1), q.text(2), q.small(3), q.small(4)});
  return out;
}

std::vector<TimedRun> AnswerRecord::timed_runs(std::int64_t child) {
  flush();
  Query q(db_,
          "SELECT utc_ms, day, child, class, language, outcome, seconds FROM timed_runs "
          "WHERE child = ?1 ORDER BY id");
  q.bind(1, child);
  std::vector<TimedRun> out;
  while (q.step())
    out.push_back({q.integer(0), q.text(1), q.integer(2), q.small(3), q.text(4),
                   static_cast<RunOutcome>(q.small(5)), q.real(6)});
  return out;
}

// Writes answers and then timed runs under one header of twelve columns, so both kinds of row must
// give twelve cells. Lines end in CR LF.
std::string AnswerRecord::export_csv() {
  flush();
  std::string out =
      "record,time_utc,day,child,class,language,kind,question,right_answer,given,outcome,"
      "seconds\r\n";
  auto row = [&out](std::initializer_list<std::string> cells) {
    bool first = true;
    for (const std::string& c : cells) {
      out += (first ? "" : ",") + csv_cell(c);
      first = false;
    }
    out += "\r\n";
  };
  auto secs = [](double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", s);
    return std::string(b);
  };
  // The left join keeps answers whose child has no row in children.
  Query a(db_,
          "SELECT a.utc_ms, a.day, coalesce(c.name, ''), a.child, a.class, a.language, a.kind, "
          "a.question, a.right_value, a.given, a.correct, a.seconds FROM answers a LEFT JOIN "
          "children c ON c.id = a.child ORDER BY a.id");
  while (a.step()) {
    // A child without a name is shown by its number.
    std::string child = a.text(2).empty() ? std::to_string(a.integer(3)) : a.text(2);
    row({"answer", eng::utc_text(a.integer(0)), a.text(1), child, std::to_string(a.small(4)),
         a.text(5), std::to_string(a.small(6)), a.text(7), std::to_string(a.small(8)),
         std::to_string(a.small(9)), a.small(10) ? "right" : "wrong", secs(a.real(11))});
  }
  Query r(db_,
          "SELECT r.utc_ms, r.day, coalesce(c.name, ''), r.child, r.class, r.language, r.outcome, "
          "r.seconds FROM timed_runs r LEFT JOIN children c ON c.id = r.child ORDER BY r.id");
  while (r.step()) {
    std::string child = r.text(2).empty() ? std::to_string(r.integer(3)) : r.text(2);
    int outcome = r.small(6);
    // The four empty cells are kind, question, right_answer and given, which a timed run does not
    // have.
    row({"timed", eng::utc_text(r.integer(0)), r.text(1), child, std::to_string(r.small(4)),
         r.text(5), "", "", "", "",
         outcome == 1   ? "right"
         : outcome == 2 ? "wrong"
                        : "out_of_time",
         secs(r.real(7))});
  }
  return out;
}

}  // namespace kidsums::progress
