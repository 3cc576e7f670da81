// The immediate-mode GUI: behaviours draw labels during the GUI pass; the labels of the last
// pass are kept for drawing and for the runner's "gui" dump. Rectangles are screen pixels
// with the origin at the top-left corner.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

struct GUIStyle {
  int font_size = 0;  // 0: the skin's default size
  Color text_color{0.1f, 0.1f, 0.2f, 1};
  bool word_wrap = true;
};

struct GUISkin {
  std::string name;
  int default_font_size = 14;
  std::map<std::string, GUIStyle> styles;
  // The style of that name; a skin always has "label".
  GUIStyle& get_style(const std::string& style) { return styles[style]; }
};

struct GuiLabel {
  Rect rect;
  std::string text;
  int font_size = 0;
  Color color;
  bool wrap = true;
};

class Gui {
 public:
  void begin_pass();
  void end_pass();

  void set_skin(GUISkin* skin) { skin_ = skin; }
  GUISkin* skin() const { return skin_; }

  void begin_group(Rect r);
  void end_group();
  void label(Rect r, const std::string& text);  // with the skin's "label" style
  void label(Rect r, const std::string& text, const GUIStyle& style);

  const std::vector<GuiLabel>& labels() const { return shown_; }

 private:
  GUISkin* skin_ = nullptr;
  GUISkin default_skin_;
  std::vector<Vec2> groups_;
  std::vector<GuiLabel> drawing_, shown_;
};

}  // namespace eng
