#include "extras/ine.h"

namespace {

void show(eng::LineRenderer& line, const std::vector<eng::Vec3>& points) {
  line.set_positionCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) line.SetPosition(static_cast<int>(i), points[i]);
}

}  // namespace

void ine::Start() {
  lin = gameObject().line();
  if (!lin) {
    engine().report_missing(eng::ResourceKind::Object, gameObject().name() + " (line renderer)");
    return;
  }
  lin->startWidth = lin->endWidth = 0.2f;
}

void ine::Update() {
  if (lin) {
    if (mypoints)
      show(*lin, *mypoints);
    else
      lin->set_positionCount(0);
  }
  const std::vector<eng::Touch>& touches = engine().input().touches;
  if (touches.empty()) return;
  eng::TouchPhase phase = touches.front().phase;
  if (phase == eng::TouchPhase::Began || phase == eng::TouchPhase::Moved) {
    AddPoint();
    engine().Log("zz");
  }
  // A canceled touch leaves the stroke open: the next touch goes on adding to it.
  if (phase == eng::TouchPhase::Ended && mypoints) {
    if (eng::GameObject* stroke = engine().Instantiate(kStrokeTemplate, {0, 0, 0})) {
      if (eng::LineRenderer* copy = stroke->line())
        show(*copy, *mypoints);
      else
        engine().report_missing(eng::ResourceKind::Object, stroke->name() + " (line renderer)");
    }
    mypoints.reset();
  }
}

void ine::AddPoint() {
  eng::Vec2 p = engine().input().pointer;
  eng::Vec3 world = engine().ScreenToWorldPoint({p.x, p.y, 10});
  if (!mypoints) mypoints.emplace();
  mypoints->push_back(world);
}
