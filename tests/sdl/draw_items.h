// Items of a draw list for painter tests: a picture, a text centred in its box, a panel.
#pragma once

#include <string>

#include "platform/render/draw_list.h"

namespace sdl_support {

inline eng::sdl::DrawItem picture(const std::string& what, eng::Rect r,
                                  eng::Color c = {1, 1, 1, 1}) {
  eng::sdl::DrawItem item;
  item.what = what;
  item.rect = r;
  item.color = c;
  return item;
}

inline eng::sdl::DrawItem centred_text(const std::string& what, eng::Rect r, int font_size) {
  eng::sdl::DrawItem item;
  item.kind = eng::sdl::DrawItem::Kind::Text;
  item.what = what;
  item.rect = r;
  item.font_size = font_size;
  item.align = eng::Align::Center;
  item.middle = true;
  return item;
}

inline eng::sdl::DrawItem panel(eng::Rect r, eng::Color c) {
  eng::sdl::DrawItem item;
  item.kind = eng::sdl::DrawItem::Kind::Panel;
  item.rect = r;
  item.color = c;
  return item;
}

}  // namespace sdl_support
