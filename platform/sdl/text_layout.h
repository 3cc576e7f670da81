// Laying a text out in lines: word wrapping (at blanks, and between CJK characters), and the
// bidirectional algorithm that puts each line's pieces in visual order, so that Arabic reads
// right to left while digits and Latin words inside it keep their own order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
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

// The arithmetic expressions of a text as [begin, end) character ranges: numbers joined by
// signs (+ - * / = < > and the ".." of a sign exercise), blanks around the signs allowed:
// "7 .. 2", "9+3 .. 20", "1/12". A line is never broken inside one.
std::vector<std::pair<std::size_t, std::size_t>> arithmetic_spans(std::u32string_view text);

// The pieces of one line (no line breaks in it), left to right on the screen. faces holds the
// face of each character. Each arithmetic expression is laid out as one left-to-right run,
// also inside a right-to-left paragraph, so that it reads as the answer cards do: "7 .. 2"
// stays "7 .. 2" in Arabic, not "2 .. 7".
std::vector<Piece> visual_pieces(std::u32string_view line, const std::vector<Face>& faces);

// Splits a text into lines at its line breaks and, when max_width > 0, wherever the next word
// would make the line wider than max_width as measured by width(). A line may break where the
// Unicode line-breaking rules allow it (after blanks, between CJK characters; never before
// closing punctuation, small kana or a French "?" after its blank, never after an opening
// bracket). A word wider than a line gets a line of its own. Blanks at the ends of a wrapped
// line are dropped.
std::vector<std::u32string> wrap_lines(std::u32string_view text, float max_width,
                                       const std::function<float(std::u32string_view)>& width);

}  // namespace eng::sdl
