// The question of a lesson stands on the board in every window shape. The board is placed in
// the world and the question label in the UI, so the label is laid over the board's screen
// rectangle; in a window narrower than the layout the camera sees more above and below, and
// the board grows into that room (taller, and wider up to the view's edges) so that a long
// word problem fits at a readable size.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace kidsums {

namespace lesson {

// The board's object, named after its picture.
inline constexpr const char* kBoardName = "0_9175c_99c9df4b_orig";

// A square button of that side (pixels of the 480-high layout) centred on the board's
// top-right corner, kept whole on the screen; none while the board is not there.
std::optional<eng::UiRect> corner_button(eng::Engine& e, float side);

class BoardLayout {
 public:
  // Sizes the board and places the label (may be null) on it, when the window's size has
  // changed since the last call; does nothing when the board is not there. The board grows
  // no further than reach world units from the middle (0: up to the view's edges).
  void place(eng::Engine& e, const char* board_name, eng::Text* label, float reach);

 private:
  int width_ = 0, height_ = 0;  // the screen last laid out for
  eng::Vec2 base_;              // the board's size as the scene made it
};

}  // namespace lesson

}  // namespace kidsums
