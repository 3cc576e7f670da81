#include "progress/record_writer.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kidsums::progress {

#ifdef __linux__
namespace {
// Woken by the game thread, a writer of the same priority often takes its core at once, and
// the game thread then waits out the commit's CPU work (a 99th percentile near 1 ms for a
// hand-over of a few microseconds, measured); a little lower, it waits for the game's turn.
constexpr int kWriterNice = 10;
}  // namespace
#endif

RecordWriter::RecordWriter() : thread_([this] { run(); }) {}

RecordWriter::~RecordWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void RecordWriter::post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RecordWriter::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecordWriter::run() {
#ifdef __linux__
  // Linux gives each thread a niceness of its own; raising it needs no privilege.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWriterNice);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    // Stopping, the queue is emptied first: nothing handed over is lost on a normal quit.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace kidsums::progress
