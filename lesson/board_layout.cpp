#include "lesson/board_layout.h"

#include <algorithm>

namespace kidsums {

namespace lesson {

namespace {
// The lowest world y the board's lower edge may reach: just above the cards (their tops
// are at y = -1.8).
constexpr float kLowestEdge = -1.6f;
// The part of the board inside its wooden frame that the question may use.
constexpr float kInnerWidth = 0.88f, kInnerHeight = 0.84f;
// The share of the view's width a grown board may take.
constexpr float kWidest = 0.94f;
}  // namespace

void BoardLayout::place(eng::Engine& e, const char* board_name, eng::Text* label, float reach) {
  if (e.screen_width() == width_ && e.screen_height() == height_) return;
  eng::GameObject* board = e.find(board_name);
  if (!board || !board->sprite() || e.screen_width() <= 0 || e.screen_height() <= 0) return;
  width_ = e.screen_width();
  height_ = e.screen_height();
  eng::Sprite& sprite = *board->sprite();
  if (base_.x == 0) base_ = sprite.size;
  const eng::GameObject* cam = e.main_camera();
  float taller = e.view_half_height() / (cam ? cam->camera()->orthographic_size : 5.f);
  float room = 2 * (board->position().y - kLowestEdge);
  float widest =
      kWidest * 2 * e.view_half_height() * static_cast<float>(width_) / static_cast<float>(height_);
  if (reach > 0) widest = std::min(widest, 2 * reach);
  sprite.size = {std::max(base_.x, std::min(base_.x * taller, widest)),
                 std::max(base_.y, std::min(base_.y * taller, room))};
  if (!label) return;
  eng::Vec3 centre = e.world_to_screen_point(board->position());
  eng::Vec3 corner = e.world_to_screen_point(board->position() +
                                             eng::Vec3{sprite.size.x / 2, sprite.size.y / 2, 0});
  float scale = e.ui_scale();
  // The label's rectangle is in pixels of the layout, from the top-left corner.
  label->rect = {{0, 0},
                 {centre.x / scale, (static_cast<float>(height_) - centre.y) / scale},
                 {2 * (corner.x - centre.x) * kInnerWidth / scale,
                  2 * (corner.y - centre.y) * kInnerHeight / scale}};
}

std::optional<eng::UiRect> corner_button(eng::Engine& e, float side) {
  const eng::GameObject* board = e.find(kBoardName);
  if (!board || !board->sprite() || e.screen_width() <= 0 || e.screen_height() <= 0) return {};
  eng::Vec2 size = board->sprite()->size;
  eng::Vec3 corner =
      e.world_to_screen_point(board->position() + eng::Vec3{size.x / 2, size.y / 2, 0});
  float scale = e.ui_scale();
  float width = static_cast<float>(e.screen_width()) / scale;
  float x = std::min(corner.x / scale, width - side / 2);
  float y = std::max((static_cast<float>(e.screen_height()) - corner.y) / scale, side / 2);
  return eng::UiRect{{0, 0}, {x, y}, {side, side}};
}

}  // namespace lesson

}  // namespace kidsums
