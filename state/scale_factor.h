// How much larger the screen is than the 480-pixel-high layout of the immediate-mode GUI.
#pragma once

#include "platform/components.h"

namespace kidsums {

inline float scale_factor(int screen_height) {
  return static_cast<float>(screen_height) / eng::kLayoutHeight;
}

}  // namespace kidsums
