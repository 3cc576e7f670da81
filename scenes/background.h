// The full-screen picture behind a scene. The pictures are drawn for the 800x480 layout (5:3);
// the picture keeps its proportions and is sized to cover what the camera shows,
// so that a 16:9 or a 4:3 window is covered edge to edge (a little of the picture is cut off).
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace kidsums {

namespace scenes {

// Keeps the sprite of its object covering the camera's view: it is sized again only when the
// window's size has changed.
class CoverView : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(CoverView)
  void start() override { update(); }
  void update() override;

 private:
  int width_ = 0, height_ = 0;  // the screen the sprite was last sized for
};

// The object "Background" behind everything, showing picture.
void add_background(eng::Engine& e, const std::string& picture);

}  // namespace scenes

}  // namespace kidsums
