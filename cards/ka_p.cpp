/*
 * Turns the verdict on a tap into the card's look, a voice, the stored mark and, after a right
 * answer, a timed reload. Next2 starts the show and then chains into Next1, while Next3 reloads
 * without it; a wrong answer starts no routine here. Each answer loads its voice before playing
 * it, because the two steps share audio.
 */
#include "cards/ka_p.h"

#include "lesson/lesson_controller.h"
#include "state/display_language.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace kidsums {

// Follow-up after a right answer, in seconds of real time.
namespace {
constexpr double kFireworkAfter = 2;      // Next2: "shar" and the firework
constexpr double kReloadAfterShow = 7;    // Next1: after the firework
constexpr double kReloadWithoutShow = 2;  // Next3
}  // namespace

void ka_p::update() {
  AnswerCard::update();
  look_.update(game_object());
}

void ka_p::right_answer(eng::GameObject& tapped) {
  // The look changes only when this card is the tapped one; voice, mark and reload do not depend
  // on that.
  if (&tapped == &game_object()) look_.right(tapped);
  engine().log("name: kard" + std::to_string(num_chis));
  load_voice(resources(GetLanguage()).right_voice);
  GameManager& gm = GameManager::Instance();
  gm.SetBa(1);
  gm.note_answer(true);
  play_voice();
  if (gm.GetF() == 1)
    Next2();
  else
    Next3();
  if (lesson_) lesson_->show_answered();
}

void ka_p::wrong_answer(eng::GameObject& tapped) {
  if (&tapped == &game_object()) look_.wrong(tapped);
  load_voice(resources(GetLanguage()).wrong_voice);
  play_voice();
  GameManager::Instance().SetBa(0);
  GameManager::Instance().note_answer(false);
  engine().log("0");
}

void ka_p::load_voice(const std::string& path) {
  if (engine().resource_exists(eng::ResourceKind::Sound, path)) {
    audio = path;
  } else {
    // Emptied so that play_voice stays silent instead of repeating the clip of an earlier answer.
    audio.clear();
    engine().report_missing(eng::ResourceKind::Sound, path);
  }
}

void ka_p::play_voice() {
  if (!audio.empty()) engine().play_clip_at_point(audio, {0, 0, 0});
}

void ka_p::Next1() {
  start_routine(kReloadAfterShow, eng::Clock::Real,
                [this] { engine().load_scene(scene_names::kLesson); });
}

void ka_p::Next2() {
  start_routine(kFireworkAfter, eng::Clock::Real, [this] {
    float r = engine().random().range(-3, 3);
    if (eng::GameObject* shar = engine().instantiate("shar", {r, -7, 0})) shar->set_name("shar");
    if (eng::GameObject* ps = engine().instantiate("pp", {0, 5, -1})) ps->set_name("ps");
    // Started only now, so the reload comes 2 + 7 = 9 s after the answer.
    Next1();
  });
}

void ka_p::Next3() {
  start_routine(kReloadWithoutShow, eng::Clock::Real,
                [this] { engine().load_scene(scene_names::kLesson); });
}

}  // namespace kidsums
