// The full-screen picture behind a scene. The pictures are drawn for the 800x480 reference
// (5:3); the sprite is made a little larger, keeping the picture's proportions, so that a 16:9
// or a 4:3 window is covered edge to edge (a 4:3 window shows less of the sides).
#pragma once

#include <string>

#include "platform/engine.h"

namespace scenes {

// The object "Background" behind everything, showing picture.
void add_background(eng::Engine& e, const std::string& picture);

}  // namespace scenes
