// Laying a text out in lines: word wrapping (at blanks, and between CJK characters), and the
// bidirectional algorithm that puts each line's pieces in visual order, so that Arabic reads
// right to left while digits and Latin words inside it keep their own order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/fonts.h"

namespace eng::sdl {

// A stretch of a line drawn with one face in one direction; its characters are in logical
// order (the shaper reverses a right-to-left piece).
struct Piece {
  std::u32string text;
  Face face = Face::Latin;
  bool rtl = false;
  bool operator==(const Piece&) const = default;
};

// The pieces of one line (no line breaks in it), left to right on the screen. faces holds the
// face of each character.
std::vector<Piece> visual_pieces(std::u32string_view line, const std::vector<Face>& faces);

// Splits a text into lines at its line breaks and, when max_width > 0, wherever the next word
// would make the line wider than max_width as measured by width(). A word wider than a line
// gets a line of its own. Blanks at the ends of a wrapped line are dropped.
std::vector<std::u32string> wrap_lines(std::u32string_view text, float max_width,
                                       const std::function<float(std::u32string_view)>& width);

}  // namespace eng::sdl
