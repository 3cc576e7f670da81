/*
 * Each update first draws the open stroke, then handles the first touch in the list, so a new
 * point shows one frame later. Began and Moved feed AddPoint, which opens mypoints when needed;
 * Ended copies the points to a new object and closes the stroke.
 */
#include "extras/ine.h"

namespace kidsums {

namespace {

void show(eng::LineRenderer& line, const std::vector<eng::Vec3>& points) {
  line.set_position_count(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) line.set_position(static_cast<int>(i), points[i]);
}

}  // namespace

void ine::start() {
  lin = game_object().line();
  if (!lin) {
    engine().report_missing(eng::ResourceKind::Object, game_object().name() + " (line renderer)");
    return;
  }
  lin->start_width = lin->end_width = 0.2f;
}

void ine::update() {
  // Without a renderer the stroke is still collected and copied at its end; it is just not shown
  // while it grows.
  if (lin) {
    if (mypoints)
      show(*lin, *mypoints);
    else
      lin->set_position_count(0);
  }
  const std::vector<eng::Touch>& touches = engine().input().touches;
  if (touches.empty()) return;
  eng::TouchPhase phase = touches.front().phase;
  if (phase == eng::TouchPhase::Began || phase == eng::TouchPhase::Moved) {
    AddPoint();
    engine().log("zz");
  }
  // A canceled touch leaves the stroke open: the next touch goes on adding to it.
  if (phase == eng::TouchPhase::Ended && mypoints) {
    if (eng::GameObject* stroke = engine().instantiate(kStrokeTemplate, {0, 0, 0})) {
      if (eng::LineRenderer* copy = stroke->line())
        show(*copy, *mypoints);
      else
        engine().report_missing(eng::ResourceKind::Object, stroke->name() + " (line renderer)");
    }
    // Reset even when no copy could be made, so the next touch starts a new stroke.
    mypoints.reset();
  }
}

void ine::AddPoint() {
  eng::Vec2 p = engine().input().pointer;
  eng::Vec3 world = engine().screen_to_world_point({p.x, p.y, 10});
  if (!mypoints) mypoints.emplace();
  mypoints->push_back(world);
}

}  // namespace kidsums
