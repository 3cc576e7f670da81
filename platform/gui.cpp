/*
 * Collects labels between begin_pass and end_pass, which swaps them in as the shown list, so
 * labels() keeps the previous pass's result while a new one is drawn.
 */
#include "platform/gui.h"

namespace eng {

void Gui::begin_pass() {
  drawing_.clear();
  groups_.clear();
  skin_ = nullptr;
}

void Gui::end_pass() {
  groups_.clear();
  shown_.swap(drawing_);
}

void Gui::begin_group(Rect r) {
  Vec2 base = groups_.empty() ? Vec2{} : groups_.back();
  // Stored as a screen offset: a group at (10, 20) inside one at (100, 50) gives (110, 70).
  groups_.push_back({base.x + r.x, base.y + r.y});
}

void Gui::end_group() {
  if (!groups_.empty()) groups_.pop_back();
}

void Gui::label(Rect r, const std::string& text) {
  GUISkin& skin = skin_ ? *skin_ : default_skin_;
  label(r, text, skin.get_style("label"));
}

void Gui::label(Rect r, const std::string& text, const GUIStyle& style) {
  Vec2 base = groups_.empty() ? Vec2{} : groups_.back();
  int size = style.font_size;
  if (size == 0) size = skin_ ? skin_->default_font_size : default_skin_.default_font_size;
  drawing_.push_back(
      {{base.x + r.x, base.y + r.y, r.w, r.h}, text, size, style.text_color, style.word_wrap});
}

}  // namespace eng
