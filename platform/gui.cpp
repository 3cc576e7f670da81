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

void Gui::BeginGroup(Rect r) {
  Vec2 base = groups_.empty() ? Vec2{} : groups_.back();
  groups_.push_back({base.x + r.x, base.y + r.y});
}

void Gui::EndGroup() {
  if (!groups_.empty()) groups_.pop_back();
}

void Gui::Label(Rect r, const std::string& text) {
  GUISkin& skin = skin_ ? *skin_ : default_skin_;
  Label(r, text, skin.GetStyle("label"));
}

void Gui::Label(Rect r, const std::string& text, const GUIStyle& style) {
  Vec2 base = groups_.empty() ? Vec2{} : groups_.back();
  int size = style.fontSize;
  if (size == 0) size = skin_ ? skin_->defaultFontSize : default_skin_.defaultFontSize;
  drawing_.push_back(
      {{base.x + r.x, base.y + r.y, r.w, r.h}, text, size, style.textColor, style.wordWrap});
}

}  // namespace eng
