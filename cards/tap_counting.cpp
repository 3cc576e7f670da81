/*
 * anima raises the count in Kart, and CountShow polls it, redrawing only when it differs from the
 * number shown.
 */
#include "cards/tap_counting.h"

#include <algorithm>

#include "cards/tap.h"
#include "state/display_language.h"
#include "state/scene_names.h"

namespace kidsums {

void anima::update() {
  eng::GameObject* tapped = cards::tapped_object(engine());
  if (!tapped) return;
  name_go = tapped->name();
  if (name_go.starts_with("Ka")) return;  // an answer card: its own behaviour handles it
  eng::GameObject* camera = engine().find(kMainCamera);
  Kart* kart = camera ? camera->get<Kart>() : nullptr;
  if (!kart) {
    engine().report_missing(eng::ResourceKind::Object, "Main Camera: Kart");
    return;
  }
  kart->count += 1;
  engine().play_clip_at_point("sound/sound" + std::to_string(kart->count), {0, 0, 0});
  // The first object of that name, which need not be the tapped one.
  if (eng::GameObject* gone = engine().find(name_go)) engine().destroy(*gone);
}

void CountShow::update() {
  eng::GameObject* camera = engine().find(kMainCamera);
  const Kart* kart = camera ? camera->get<Kart>() : nullptr;
  if (!kart || kart->count == shown_) return;
  shown_ = kart->count;
  if (eng::Text* text = number ? number->text() : nullptr) {
    // The size stops growing at ten: 1 gives 60, 4 gives 60 + 9 * 3 = 87, 10 and above 141. A
    // count back at 0 gives step -1, which the max below lifts to 0.
    int step = std::min(shown_, kCelebrated) - 1;
    text->set_font_size(kFirstSize + kSizeStep * std::max(step, 0));
    text->set_text(std::to_string(shown_));
  }
  // The return above for an unchanged count keeps this from firing again in each frame that stays
  // at ten.
  if (shown_ == kCelebrated) celebrate();
}

void CountShow::celebrate() {
  if (eng::GameObject* burst = engine().instantiate("pp", {0, 1, -1})) burst->set_name("ps");
  // Both delays run from this moment, so the offer follows 1.7 s after the praise starts.
  start_routine(kPraiseAfter, eng::Clock::Real, [this] {
    engine().play_clip_at_point(resources(GetLanguage()).right_voice, {0, 0, 0});
  });
  start_routine(kOfferAfter, eng::Clock::Real, [this] {
    if (again) again->set_active(true);
  });
}

}  // namespace kidsums
