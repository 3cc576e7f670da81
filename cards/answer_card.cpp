#include "cards/answer_card.h"

#include <algorithm>

#include "cards/right_answer.h"
#include "cards/tap.h"
#include "lesson/lesson_controller.h"
#include "progress/recorder.h"

namespace kidsums {

namespace cards {

namespace {
const eng::Vec3 kPress{0.1f, -0.1f, 0};
}  // namespace

void AnswerCard::start() {
  anim = false;
  lesson_ = answering_lesson(engine());
  if (lesson_) num_chis = lesson_->num_chis;
  progress::recorder_of(engine()).exercise_shown(engine());
}

void AnswerCard::update() {
  if (anim) {
    engine().log("Target Position: dgsd");
    anim = false;
  }
  if (eng::GameObject* tapped = tapped_object(engine())) handle_tap(*tapped);
  lift_shar();
}

void AnswerCard::on_mouse_up() {
  engine().log("Pressed left click.");
}

void AnswerCard::handle_tap(eng::GameObject& tapped) {
  engine().log("Target Position: " + eng::to_string(tapped.position()));
  tapped.translate(kPress);
  name_go = tapped.name();
  anim = true;
  WithDelay(tapped.id());
  if (name_go.find("Ka") == std::string::npos) return;  // not a card
  progress::recorder_of(engine()).tap(engine(), name_go);
  if (name_go == "Ka" + std::to_string(num_chis))
    right_answer(tapped);
  else
    wrong_answer(tapped);
}

void AnswerCard::WithDelay(std::uint64_t moved) {
  // The very object that was moved, not one of its name: two cards may be named alike. If it
  // is gone by then, there is nothing to move back.
  start_routine(1, eng::Clock::Real, [this, moved] {
    if (eng::GameObject* o = engine().find_by_id(moved)) o->translate(eng::Vec3{} - kPress);
    pressed_back();
  });
}

void AnswerCard::lift_shar() {
  eng::GameObject* shar = engine().find("shar");
  if (!shar) return;
  eng::Vec3 p = shar->position();
  float t = std::clamp(static_cast<float>(engine().time().delta_time) * 0.2f, 0.f, 1.f);
  shar->set_position({p.x, p.y + (7 - p.y) * t, 0});
}

}  // namespace cards

}  // namespace kidsums
