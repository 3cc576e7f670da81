// What the game hands the answer record while a child plays: each tapped answer of a lesson,
// timed from the exercise's first frame, and each timed run. Every card of a lesson handles
// every tap, so one tap reaches here once per card: it is written once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "progress/answer_record.h"

namespace kidsums::progress {

class Recorder {
 public:
  explicit Recorder(std::shared_ptr<AnswerRecord> record) : record_(std::move(record)) {}

  AnswerRecord& record() { return *record_; }

  // The exercise on "Main Camera" is on the screen: its time starts now, unless it was
  // stamped already.
  void exercise_shown(eng::Engine& e);
  // The object named tapped was tapped in a lesson scene; a card ("Ka" and a value) is written
  // as an answer to the exercise on "Main Camera".
  void tap(eng::Engine& e, const std::string& tapped);
  void timed_run(eng::Engine& e, RunOutcome outcome, double seconds);

 private:
  std::shared_ptr<AnswerRecord> record_;
  std::uint64_t exercise_ = 0;  // the id of the camera whose exercise is timed
  double shown_at_ = 0;         // real seconds of the engine when it was first shown
  std::uint64_t tap_frame_ = 0;
  bool tapped_ = false;
};

// The recorder of the engine's game context; one on a record in memory is made on first use.
Recorder& recorder_of(eng::Engine& e);

// The wall clock as the record keeps it: the UTC time and the local day.
struct Stamp {
  std::int64_t utc_ms;
  std::string day;
};
Stamp stamp_now(eng::Engine& e);

}  // namespace kidsums::progress
