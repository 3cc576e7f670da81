// The answer-card templates "kards/kard<v>": the sign cards -3 to -1 and every answer value
// from 0 to 79. The largest value any lesson can lay out is 79, the largest right answer of a
// class-3 exercise (sums, differences and products stop at 79); every other value is below:
// class-2 answers reach 36, the GUI variants' class-3 answers 49, the wrong values 49 (drawn
// from [2, 49] in class 3 of the Russian variant, [2, 30] or less elsewhere).
#include "scenes/card_templates.h"

#include <string>

#include "cards/ka_p.h"
#include "scenes/scenes.h"

namespace kidsums {

namespace scenes {

namespace {

constexpr float kCardSize = 2.4f;  // 230 px pictures at 96 px per unit

}  // namespace

void build_card(eng::GameObject& card, const std::string& path) {
  card.add_sprite(path, {kCardSize, kCardSize});
  card.add_collider({kCardSize, kCardSize});
  card.add<ka_p>();
}

void register_card_templates(eng::Engine& engine) {
  for (int v = kLowestCard; v <= kHighestCard; ++v) {
    std::string path = "kards/kard" + std::to_string(v);
    engine.register_template(path, [path](eng::GameObject& o) { build_card(o, path); });
  }
}

}  // namespace scenes

}  // namespace kidsums
