// Finger painting: the points under a moving touch make the current stroke, drawn by the
// line renderer of the own object; when the touch ends the stroke is copied into a new line
// object from the template "zso/xa", so that finished strokes stay on screen.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine.h"

namespace kidsums {

class ine : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ine)
  static constexpr const char* kStrokeTemplate = "zso/xa";

  void start() override;
  void update() override;
  // Appends the pointer's world point to the stroke, opening one if none is open.
  void AddPoint();

  eng::LineRenderer* lin = nullptr;  // the renderer of the own object (set up in the scene)
  std::optional<std::vector<eng::Vec3>> mypoints;  // none: no stroke is open
};

}  // namespace kidsums
