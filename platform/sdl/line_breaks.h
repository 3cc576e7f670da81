// Where a line may break (Unicode's line-breaking algorithm, UAX #14) for the browser build,
// which has no libunibreak: the pair-table form of the algorithm over the Unicode classes of
// platform/sdl/line_break_table.inc, giving what libunibreak 1.1 gives the desktop for a text
// of no particular language. A test compares the two on every text the game shows.
#pragma once

#include <string_view>
#include <vector>

namespace eng::sdl {

// The same values as libunibreak's LINEBREAK_MUSTBREAK, _ALLOWBREAK and _NOBREAK.
enum class LineBreak : char { Must = 0, Allow = 1, No = 2 };

// One value per character: whether a line must, may or may not break after it. The last
// character of the text is always Must.
std::vector<LineBreak> line_breaks(std::u32string_view text);

}  // namespace eng::sdl
