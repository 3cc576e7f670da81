// A layer of the window above whatever scene is loaded, as a platform's advertising activity
// is: while it is shown it covers the whole window (nothing of the scene is drawn), takes
// every input, and a release over its close button closes it. It is no scene object, so no scene
// load touches it.
#pragma once

#include <functional>
#include <string>

#include "platform/components.h"

namespace eng {

struct Overlay {
  std::string picture;        // opaque; as large as the window lets it be without distortion
  std::string close_picture;  // the close button's face
  UiRect close;               // the close button, in the 800x480 layout
  std::function<void()> on_close;
  // The picture's width over its height, and its colours along its top and bottom edges (a
  // vertical gradient): a window of another shape shows the picture whole, with bands of those
  // colours beside it. An aspect of 0 stretches the picture over the window.
  float aspect = 0;
  Color top{1, 1, 1, 1}, bottom{1, 1, 1, 1};
};

}  // namespace eng
