#include "scenes/background.h"

namespace scenes {

namespace {
// The camera shows 10 units from top to bottom; 16:9 is 17.8 units wide. A 5:3 picture that
// wide is 10.67 units high, so a sliver of its top and bottom is cut at 5:3.
constexpr float kWidth = 17.8f;
constexpr float kHeight = kWidth * 3 / 5;
}  // namespace

void add_background(eng::Engine& e, const std::string& picture) {
  e.CreateObject("Background", {0, 0, 5}).add_sprite(picture, {kWidth, kHeight});
}

}  // namespace scenes
