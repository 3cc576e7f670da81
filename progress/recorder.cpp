/*
 * Turns a tap on an answer card or a timed run into one entry of the answer record, stamped with
 * time, day, child, class and language. exercise_shown keeps the camera's id and the engine's real
 * time, and tap compares that id to work out the seconds, so it has to run before the tap for a
 * time to be recorded.
 */
#include "progress/recorder.h"

#include <charconv>

#include "lesson/lesson_controller.h"
#include "state/display_language.h"
#include "state/game_context.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace kidsums::progress {

namespace {

// The value a card's name carries ("Ka7" -> 7, "Ka-2" -> -2); none for any other name.
std::optional<int> card_value(const std::string& name) {
  if (name.rfind("Ka", 0) != 0 || name.size() < 3) return std::nullopt;
  int v = 0;
  const char* end = name.data() + name.size();
  auto [p, ec] = std::from_chars(name.data() + 2, end, v);
  // The number must fill the rest of the name: "Ka7x" stops at the x, so p != end, and a value too
  // big for int sets ec.
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

}  // namespace

Stamp stamp_now(eng::Engine& e) {
  eng::WallTime now = e.backend().wall_clock();
  return {now.utc_ms, eng::day_text(now.local_ms())};
}

void Recorder::exercise_shown(eng::Engine& e) {
  eng::GameObject* camera = e.find(kMainCamera);
  if (!camera || camera->id() == exercise_) return;
  exercise_ = camera->id();
  shown_at_ = e.time().realtime;
}

void Recorder::tap(eng::Engine& e, const std::string& tapped) {
  if (e.scene_name() != scene_names::kLesson && e.scene_name() != scene_names::kGuiLesson) return;
  // tapped_ is needed because tap_frame_ starts at 0: without it a first tap in frame 0 would be
  // dropped.
  if (tapped_ && tap_frame_ == e.time().frame_count) return;  // the same tap, another card
  auto given = card_value(tapped);
  eng::GameObject* camera = e.find(kMainCamera);
  LessonController* c = camera ? enabled_lesson_controller(*camera) : nullptr;
  // Returning before the frame is marked lets a card reported later in the same frame still be
  // written.
  if (!given || !c) return;
  tapped_ = true;
  tap_frame_ = e.time().frame_count;
  Stamp now = stamp_now(e);
  Answer a;
  a.utc_ms = now.utc_ms;
  a.day = now.day;
  a.child = record_->active().id;
  a.klass = c->a;
  a.language = code(GetLanguage());
  a.kind = c->ds;
  a.question = c->prim;
  a.right_value = c->ot;
  a.given = *given;
  a.right = *given == c->num_chis;
  // 0 when this camera's exercise was not stamped, so an earlier exercise's start time is not used
  // for it.
  a.seconds = camera->id() == exercise_ ? e.time().realtime - shown_at_ : 0;
  record_->add(a);
}

void Recorder::timed_run(eng::Engine& e, RunOutcome outcome, double seconds) {
  Stamp now = stamp_now(e);
  TimedRun r;
  r.utc_ms = now.utc_ms;
  r.day = now.day;
  r.child = record_->active().id;
  GameManager* gm = GameManager::existing();
  r.klass = gm ? gm->GetType() : 0;
  r.language = code(GetLanguage());
  r.outcome = outcome;
  r.seconds = seconds;
  record_->add(r);
}

Recorder& recorder_of(eng::Engine& e) {
  GameContext& context = GameContext::of(e);
  // The log callback holds e by reference, so the engine has to outlive the record.
  if (!context.recorder)
    context.recorder = std::make_shared<Recorder>(std::make_shared<AnswerRecord>(
        std::filesystem::path(), [&e](const std::string& line) { e.log(line); }));
  return *context.recorder;
}

}  // namespace kidsums::progress
