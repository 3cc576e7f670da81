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
  std::string picture;        // opaque, it fills the window
  std::string close_picture;  // the close button's face
  UiRect close;               // the close button, in the 800x480 layout
  std::function<void()> on_close;
};

}  // namespace eng
