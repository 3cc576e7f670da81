// One line drawn with the finger or the mouse: green while the button is held, red and
// stopped as soon as the newest piece runs into the box of an earlier piece. A new press
// starts a new line. The scene's clear button empties the page.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace kidsums {

class DrawLine : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(DrawLine)

  struct myLine {
    eng::Vec3 StartPoint;
    eng::Vec3 EndPoint;
  };

  static constexpr eng::Color kDrawing{0, 1, 0, 1};
  static constexpr eng::Color kCollided{1, 0, 0, 1};

  void awake() override;
  void update() override;

  // Whether the newest segment meets an earlier one (the one just before it never counts).
  bool isLineCollide() const;
  // Segments that share an end point never collide; otherwise whether their bounding boxes
  // overlap or touch (x and y only).
  static bool isLinesIntersect(const myLine& L1, const myLine& L2);
  // x and y exactly equal; z is ignored.
  static bool checkPoints(eng::Vec3 pointA, eng::Vec3 pointB);

  // The clear button: the line goes, and drawing stops until the next press.
  void clear();

  eng::LineRenderer* line = nullptr;
  bool isMousePressed = false;
  std::vector<eng::Vec3> pointsList;
  eng::Vec3 mousePos;

 private:
  void set_colour(eng::Color c);
};

}  // namespace kidsums
