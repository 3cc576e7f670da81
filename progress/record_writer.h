// The answer record's writer thread: the game thread hands it jobs (an answer to commit) and
// goes on at once; the jobs run one after another, in the order they came, on a thread of its
// own, so that the sync of a durable commit never holds up a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kidsums::progress {

class RecordWriter {
 public:
  using Job = std::function<void()>;

  RecordWriter();
  // Runs every job still queued, then ends the thread.
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Queues the job; returns without waiting for it.
  void post(Job job);
  // Returns once every job posted before has run.
  void wait();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;  // a job taken off the queue is running
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kidsums::progress
