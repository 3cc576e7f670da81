// Texts drawn into pictures: each line wrapped to its width, put in visual order by the
// bidirectional algorithm, every piece shaped by HarfBuzz (through SDL_ttf) in the face of its
// script, the lines stacked on their baselines and aligned.
#pragma once

#include <SDL.h>

#include <functional>
#include <set>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/sdl/fonts.h"

namespace eng::sdl {

// Left alignment means the side a line starts from: the right for a right-to-left text, one
// whose first letter is Arabic.
Align start_aligned(const DrawItem& item, LangCode lang);

// Texts are shrunk to fit their boxes, but not below this size in pixels (nor below the size
// asked for, when that is smaller).
inline constexpr int kReadablePixels = 16;

// The part of a text item's rectangle its lines may fill (0 wide: no limit).
struct TextBox {
  float w, h;
};
TextBox text_box(const DrawItem& item);

class TextRenderer {
 public:
  using LogFn = std::function<void(const std::string&)>;
  explicit TextRenderer(LogFn log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text of a text item in white on transparent, the size of its lines; null when
  // there is nothing to draw or no font to draw it with. Its lines wrap (if it wraps) at the
  // width of its box, and a text that still overflows the box is drawn smaller.
  SDL_Surface* render(const DrawItem& item, LangCode lang);

 private:
  SDL_Surface* render_at(const DrawItem& item, LangCode lang, int size, float wrap);
  void log_once(const std::string& key, const std::string& text);

  LogFn log_;
  FontBook fonts_;
  std::set<std::string> logged_;
  bool ttf_ = false;
};

}  // namespace eng::sdl
