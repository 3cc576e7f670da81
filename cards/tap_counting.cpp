#include "cards/tap_counting.h"

#include "cards/tap.h"

namespace kidsums {

void anima::update() {
  eng::GameObject* tapped = cards::tapped_object(engine());
  if (!tapped) return;
  name_go = tapped->name();
  if (name_go.starts_with("Ka")) return;  // an answer card: its own behaviour handles it
  eng::GameObject* camera = engine().find("Main Camera");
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

}  // namespace kidsums
