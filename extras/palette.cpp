#include "extras/palette.h"

namespace kidsums {

void Palette::start() {
  pick(chosen);
}

void Palette::pick(std::size_t pot) {
  if (pot >= kColours.size()) return;
  chosen = pot;
  for (std::size_t i = 0; i < pots.size(); ++i) {
    eng::Image* image = pots[i] ? pots[i]->image() : nullptr;
    if (!image) continue;
    float size = i == chosen ? kChosenPot : kPot;
    image->rect.size = {size, size};
  }
  if (brush && brush->lin) brush->lin->start_color = brush->lin->end_color = colour();
  drop_open_stroke();
}

void Palette::clear() {
  // Every line on the page but the brush's own is a finished stroke.
  for (eng::GameObject* o : engine().objects())
    if (o->line() && (!brush || o != &brush->game_object())) engine().destroy(*o);
  drop_open_stroke();
}

void Palette::drop_open_stroke() {
  // The button's release comes before the brush's frame: the brush then finds no stroke to
  // finish, and the touch that pressed the button leaves nothing behind.
  if (!brush) return;
  brush->mypoints.reset();
  if (brush->lin) brush->lin->set_position_count(0);
}

}  // namespace kidsums
