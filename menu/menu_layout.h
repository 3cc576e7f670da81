// Where the menu's elements stand. The wide layout is made for 800x480 (and fits 4:3): the
// prompt, then three rows of three. A tall window (a phone held upright) gets the tall
// layout, made for 480x800: the class buttons in a column on the left, the firework switch,
// the play button and the mark beside them, the store links under them, drawn as large as
// the window's width and height allow instead of the wide layout shrunk to the width.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace kidsums {

namespace menu {

struct Place {
  const char* name;  // the object placed: its picture, text and button
  eng::UiRect wide, tall;
};

// Every placed element of the menu.
const std::vector<Place>& places();
// The place of the element of that name (an element of the menu).
const Place& place(std::string_view name);

// Puts the elements at their places for the window's shape whenever it has changed.
class MenuLayout {
 public:
  void apply(eng::Engine& e);
  // How much larger than the wide layout the tall one is drawn on that screen; 0 when the
  // wide layout is the larger (then it is used).
  static float tall_gain(int width, int height);

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace menu

}  // namespace kidsums
