#include "cards/timed_exercise.h"

#include <cmath>
#include <string>

#include "cards/ka_p.h"
#include "cards/ka_p2.h"
#include "progress/recorder.h"
#include "state/scene_names.h"

namespace kidsums {

namespace {
constexpr int kFirstCard = -10, kLastCard = 99;  // the card values the swap looks for
constexpr double kReloadAfter = 7;               // seconds of real time after the result
const eng::Vec3 kPicture{7, 0, -1};
const eng::Vec3 kSplat{0, 0, -1};
}  // namespace

game2* game2::on_camera(const eng::Engine& e) {
  eng::GameObject* camera = e.find(kMainCamera);
  return camera ? camera->get<game2>() : nullptr;
}

void game2::start() {
  started_ = engine().time().time;
  ok1 = false;
  wl = 0;
  swap_cards();
  ka = false;
}

void game2::update() {
  // Cards made after the set-up get theirs here; those that were there already get a second.
  if (!ka) swap_cards();
  ka = true;
  if (ok1) return;
  if (wl == 1) show_result(true);
  if (wl == 2) show_result(false);
}

void game2::swap_cards() {
  // Every card of a value: the two wrong answers may be equal, and a twin left with the
  // lesson's card would score and speak.
  for (int i = kFirstCard; i <= kLastCard; ++i) {
    for (eng::GameObject* card : engine().find_all("Ka" + std::to_string(i))) {
      if (ka_p* lesson_card = card->get<ka_p>()) lesson_card->set_enabled(false);
      card->add<ka_p2>();
    }
  }
}

void game2::show_result(bool right) {
  ok1 = true;
  record_run(right);
  if (!right) engine().instantiate("le/paintsplat", kSplat);
  engine().instantiate(right ? "le/k1" : "le/k2", kPicture);
  if (eng::GameObject* k = engine().find("k"))
    k->set_active(false);
  else
    engine().report_missing(eng::ResourceKind::Object, "k");
  Next1();
}

void game2::record_run(bool right) {
  bool out_of_time = false;
  for (eng::GameObject* o : engine().objects())
    if (countt* clock = o->get<countt>()) out_of_time = out_of_time || clock->timeLeft < 0;
  using progress::RunOutcome;
  progress::recorder_of(engine()).timed_run(engine(),
                                            right         ? RunOutcome::Right
                                            : out_of_time ? RunOutcome::OutOfTime
                                                          : RunOutcome::Wrong,
                                            engine().time().time - started_);
}

void game2::Next1() {
  start_routine(kReloadAfter, eng::Clock::Real,
                [this] { engine().load_scene(scene_names::kLesson); });
}

void countt::start() {
  if (!startText) engine().report_missing(eng::ResourceKind::Object, "countt: startText");
}

void countt::update() {
  timeLeft -= static_cast<float>(engine().time().delta_time);
  if (timeLeft > 0 && startText) {
    // Whole seconds, a half rounding up; set only when the shown number changes. std::lround
    // is exact; adding 0.5 first would round the float just below 0.5 up to 1.
    std::string shown = std::to_string(std::lround(timeLeft));
    if (shown != startText->text()) startText->set_text(shown);
  }
  if (timeLeft < 0) {
    game2* timed = game2::on_camera(engine());
    if (timed && !timed->ok1) timed->wl = 2;
    if (!timed && !reported_) {
      reported_ = true;
      engine().report_missing(eng::ResourceKind::Object, "Main Camera: game2");
    }
  }
}

}  // namespace kidsums
