/*
 * Collects the pointer's path in pointsList while the button is held and mirrors it in the line
 * renderer that awake sets up; clear and update use that renderer, so awake must come first. A
 * press empties both, and a release, a collision or clear ends drawing through isMousePressed.
 */
#include "extras/draw_line.h"

#include <algorithm>

namespace kidsums {

void DrawLine::awake() {
  line = &game_object().add_line();
  line->material.shader = "Particles/Additive";
  line->material.additive = true;
  line->set_position_count(0);
  line->start_width = line->end_width = 0.1f;
  set_colour(kDrawing);
  line->use_world_space = true;
  isMousePressed = false;
  pointsList.clear();
}

void DrawLine::clear() {
  isMousePressed = false;
  pointsList.clear();
  line->set_position_count(0);
  set_colour(kDrawing);
}

void DrawLine::set_colour(eng::Color c) {
  line->start_color = line->end_color = c;
}

void DrawLine::update() {
  const eng::Input& in = engine().input();
  if (in.get_mouse_button_down(0)) {
    isMousePressed = true;
    line->set_position_count(0);
    pointsList.clear();
    set_colour(kDrawing);
  }
  if (in.get_mouse_button_up(0)) {
    isMousePressed = false;
    return;
  }
  if (!isMousePressed) return;
  mousePos = engine().screen_to_world_point({in.pointer.x, in.pointer.y, 0});
  mousePos.z = 0;
  // A pointer held still adds no point, and neither does an exact return to any earlier point of
  // the line.
  if (std::find(pointsList.begin(), pointsList.end(), mousePos) != pointsList.end()) return;
  pointsList.push_back(mousePos);
  // The count grows first so that the last index exists when its position is set.
  line->set_position_count(static_cast<int>(pointsList.size()));
  line->set_position(static_cast<int>(pointsList.size()) - 1, mousePos);
  if (isLineCollide()) {
    isMousePressed = false;
    set_colour(kCollided);
  }
}

bool DrawLine::isLineCollide() const {
  std::size_t n = pointsList.size();
  if (n < 2) return false;
  std::vector<myLine> lines;
  for (std::size_t i = 0; i + 1 < n; ++i) lines.push_back({pointsList[i], pointsList[i + 1]});
  const myLine& newest = lines.back();
  // With 4 points the pieces are 0, 1 and 2; the loop tests 0 and 1 against 2. Piece 1 shares a
  // point with piece 2, so isLinesIntersect rejects it.
  for (std::size_t i = 0; i + 2 < n; ++i)
    if (isLinesIntersect(lines[i], newest)) return true;
  return false;
}

bool DrawLine::isLinesIntersect(const myLine& L1, const myLine& L2) {
  if (checkPoints(L1.StartPoint, L2.StartPoint) || checkPoints(L1.StartPoint, L2.EndPoint) ||
      checkPoints(L1.EndPoint, L2.StartPoint) || checkPoints(L1.EndPoint, L2.EndPoint))
    return false;
  auto lo_x = [](const myLine& l) { return std::min(l.StartPoint.x, l.EndPoint.x); };
  auto hi_x = [](const myLine& l) { return std::max(l.StartPoint.x, l.EndPoint.x); };
  auto lo_y = [](const myLine& l) { return std::min(l.StartPoint.y, l.EndPoint.y); };
  auto hi_y = [](const myLine& l) { return std::max(l.StartPoint.y, l.EndPoint.y); };
  // Compares boxes, not the lines themselves: (0,0)-(4,4) and (3,0)-(4,1) count as meeting though
  // they do not cross.
  return hi_x(L1) >= lo_x(L2) && hi_x(L2) >= lo_x(L1) && hi_y(L1) >= lo_y(L2) &&
         hi_y(L2) >= lo_y(L1);
}

bool DrawLine::checkPoints(eng::Vec3 pointA, eng::Vec3 pointB) {
  return pointA.x == pointB.x && pointA.y == pointB.y;
}

}  // namespace kidsums
