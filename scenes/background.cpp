/*
 * Creates the background object and fits its sprite to the camera's view, at first with a default
 * size that CoverView then replaces.
 */
#include "scenes/background.h"

#include <algorithm>

namespace kidsums {

namespace scenes {

namespace {
constexpr float kAspect = 5.f / 3.f;  // width / height of the background pictures
}  // namespace

void CoverView::update() {
  eng::Sprite* sprite = game_object().sprite();
  eng::Engine& e = engine();
  if (!sprite || e.screen_height() <= 0) return;
  if (e.screen_width() == width_ && e.screen_height() == height_) return;
  width_ = e.screen_width();
  height_ = e.screen_height();
  float high = 2 * e.view_half_height();
  float wide = high * static_cast<float>(e.screen_width()) / static_cast<float>(e.screen_height());
  // With a view 10 high, a 4:3 window is 13.33 wide, so w is 16.67; a 16:9 one gives 17.78 and a
  // height of 10.67.
  float w = std::max(wide, high * kAspect);
  sprite->size = {w, w / kAspect};
}

void add_background(eng::Engine& e, const std::string& picture) {
  eng::GameObject& o = e.create_object("Background", {0, 0, 5});
  o.add_sprite(picture, {16.67f, 10});
  o.add<CoverView>();
}

}  // namespace scenes

}  // namespace kidsums
