// Texts drawn into pictures: each line wrapped to its width, put in visual order by the
// bidirectional algorithm, every piece shaped by HarfBuzz (through SDL_ttf) in the face of its
// script, the lines stacked on their baselines and aligned.
#pragma once

#include <SDL.h>

#include <functional>
#include <set>
#include <string>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/fonts.h"

namespace eng::sdl {

// Left alignment means the side a line starts from: the right for a right-to-left text, one
// whose first letter is Arabic.
Align start_aligned(const DrawItem& item, DisplayLanguage lang);

class TextRenderer {
 public:
  using LogFn = std::function<void(const std::string&)>;
  explicit TextRenderer(LogFn log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text of a text item in white on transparent, the size of its lines; null when
  // there is nothing to draw or no font to draw it with.
  SDL_Surface* render(const DrawItem& item, DisplayLanguage lang);

 private:
  void log_once(const std::string& key, const std::string& text);

  LogFn log_;
  FontBook fonts_;
  std::set<std::string> logged_;
  bool ttf_ = false;
};

}  // namespace eng::sdl
