// Tap detection shared by the answer cards and tap counting: a tap is a frame in which the
// primary pointer button (or the first touch) is released over a 2D collider.
#pragma once

#include "platform/engine.h"

namespace kidsums {

namespace cards {

// The object whose 2D collider is under the pointer, in a frame in which the primary button
// was released; null in every other frame. A press may begin anywhere: only the release counts.
eng::GameObject* tapped_object(const eng::Engine& e);

}  // namespace cards

}  // namespace kidsums
