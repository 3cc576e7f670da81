#include "menu/menu_layout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/components.h"

namespace kidsums {

namespace menu {

namespace {

// A rectangle of a layout, centred x pixels right of the screen's middle and y down from its
// top.
eng::UiRect top(float x, float y, float w, float h) {
  return {{0.5f, 0}, {x, y}, {w, h}};
}

// The round picture buttons to the other play scenes, right to left from the bottom-right
// corner, in both layouts.
eng::UiRect corner(int i) {
  return {{1, 1}, {-44.f - 72.f * static_cast<float>(i), -44}, {64, 64}};
}

}  // namespace

const std::vector<Place>& places() {
  static const std::vector<Place> all = {
      {"Prompt", top(0, 50, 620, 56), top(0, 60, 440, 90)},
      {"Button1", top(-210, 135, 200, 80), top(-115, 170, 210, 80)},
      {"Button2", top(0, 135, 200, 80), top(-115, 270, 210, 80)},
      {"Button3", top(210, 135, 200, 80), top(-115, 370, 210, 80)},
      {"Firework", top(-210, 245, 200, 80), top(115, 170, 210, 80)},
      {"Play", top(0, 245, 200, 80), top(115, 270, 200, 80)},
      {"Mark", top(210, 245, 200, 80), top(115, 370, 210, 80)},
      {"RemoveAds", top(-210, 350, 200, 80), top(-115, 490, 210, 80)},
      {"StoreLink", top(0, 350, 72, 72), top(0, 600, 72, 72)},
      {"Exit", top(210, 350, 175, 70), top(115, 490, 175, 70)},
      // The active child's animal: the top-left corner, in the tall layout above the play
      // scenes' buttons.
      {"Child", {{0, 0}, {44, 44}, {64, 64}}, top(-170, 680, 64, 64)},
      // The grown-ups' button, opened only by a 3 s hold: the top-right corner, in the tall
      // layout across from the child's animal.
      {"Parents", {{1, 0}, {-34, 34}, {48, 48}}, top(170, 680, 56, 56)},
      {"Topaint", corner(0), corner(0)},
      {"Todraw", corner(1), corner(1)},
      {"Tocount", corner(2), corner(2)},
      {"Totimed", corner(3), corner(3)},
  };
  return all;
}

const Place& place(std::string_view name) {
  const std::vector<Place>& all = places();
  auto it = std::find_if(all.begin(), all.end(), [&](const Place& p) { return p.name == name; });
  assert(it != all.end() && "an element of the menu");
  return *it;
}

float MenuLayout::tall_gain(int width, int height) {
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // The wide layout, and the same turned upright.
  float wide = std::min(w / eng::kLayoutWidth, h / eng::kLayoutHeight);
  float tall = std::min(w / eng::kLayoutHeight, h / eng::kLayoutWidth);
  return tall > wide ? tall / wide : 0;
}

void MenuLayout::apply(eng::Engine& e) {
  if (e.screen_width() == width_ && e.screen_height() == height_) return;
  width_ = e.screen_width();
  height_ = e.screen_height();
  if (width_ <= 0 || height_ <= 0) return;
  // The engine scales every rectangle by the wide layout's scale: the tall one is enlarged
  // by its gain beforehand, its texts drawn as much larger.
  float gain = tall_gain(width_, height_);
  float scale = e.ui_scale();
  for (const Place& p : places()) {
    eng::GameObject* o = e.find(p.name);
    if (!o) continue;
    eng::UiRect r = p.wide;
    if (gain > 0)
      r = {p.tall.anchor,
           {p.tall.offset.x * gain, p.tall.offset.y * gain},
           {p.tall.size.x * gain, p.tall.size.y * gain}};
    if (eng::Image* image = o->image()) image->rect = r;
    if (eng::Button* button = o->button()) button->rect = r;
    if (eng::Text* text = o->text()) {
      text->rect = r;
      text->min_pixels =
          gain > 0 ? static_cast<int>(std::lround(text->font_size() * scale * gain)) : 0;
    }
  }
}

}  // namespace menu

}  // namespace kidsums
