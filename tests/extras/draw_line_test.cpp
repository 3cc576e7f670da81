// Line drawing: the collision rules on their own, and whole strokes drawn frame by frame in
// the scene "draw".
#include "extras/draw_line.h"

#include <gtest/gtest.h>

#include "scenes/scenes.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

using Line = DrawLine::myLine;
using eng::Vec3;

// The table pins a bounding-box rule in x and y, not an exact crossing. In the second case the
// diagonal (0,0)-(2,2) and the line (1,0)-(3,0.5) do not touch, yet their boxes share x 1 to 2 and
// y 0 to 0.5, so true is expected. Exact geometry would fail here.
TEST(DrawLineRules, SegmentsMeetWhenTheirBoxesOverlapUnlessTheyShareAnEnd) {
  struct Case {
    const char* what;
    Line a, b;
    bool meet;
  };
  const Case cases[] = {
      {"crossing", {{0, 0, 0}, {2, 2, 0}}, {{0, 2, 0}, {2, 0, 0}}, true},
      {"boxes overlap, segments apart", {{0, 0, 0}, {2, 2, 0}}, {{1, 0, 0}, {3, 0.5f, 0}}, true},
      {"boxes touch at an edge", {{0, 0, 0}, {1, 1, 0}}, {{1, 5, 0}, {2, 0.5f, 0}}, true},
      {"apart in x", {{0, 0, 0}, {1, 1, 0}}, {{1.01f, 0, 0}, {2, 1, 0}}, false},
      {"apart in y", {{0, 0, 0}, {1, 1, 0}}, {{0, 1.01f, 0}, {1, 2, 0}}, false},
      {"shared start and start", {{0, 0, 0}, {2, 2, 0}}, {{0, 0, 0}, {2, 1, 0}}, false},
      {"shared start and end", {{0, 0, 0}, {2, 2, 0}}, {{2, 1, 0}, {0, 0, 0}}, false},
      {"shared end and start", {{0, 0, 0}, {2, 2, 0}}, {{2, 2, 0}, {0, 1, 0}}, false},
      {"shared end and end", {{0, 0, 0}, {2, 2, 0}}, {{0, 1, 0}, {2, 2, 0}}, false},
      {"an end shared in x and y, not z", {{0, 0, 0}, {2, 2, 0}}, {{2, 2, 5}, {0, 1, 0}}, false},
      {"overlap whatever z", {{0, 0, -3}, {2, 2, 0}}, {{1, 0, 9}, {1, 3, 0}}, true},
  };
  // Both orders are asked because the answer must not depend on which segment is passed first.
  for (const Case& c : cases) {
    EXPECT_EQ(DrawLine::isLinesIntersect(c.a, c.b), c.meet) << c.what;
    EXPECT_EQ(DrawLine::isLinesIntersect(c.b, c.a), c.meet) << c.what << ", swapped";
  }
  // Two points count as the same when x and y agree, whatever z is; a difference of 0.0001 already
  // makes them different, which is what decides whether two segments share an end.
  EXPECT_TRUE(DrawLine::checkPoints({1, 2, 3}, {1, 2, -7}));
  EXPECT_FALSE(DrawLine::checkPoints({1, 2, 0}, {1, 2.0001f, 0}));
}

// Neighbouring segments share an end and so cannot collide, which is why three points folded back
// give false. In the row 0, 2, 4, 3, 1 the newest segment spans x 1 to 3 and overlaps the first
// one, 0 to 2; one point earlier it spans 3 to 4 and misses it.
TEST(DrawLineRules, OnlyTheNewestSegmentAgainstOlderOnesCounts) {
  struct Case {
    const char* what;
    std::vector<Vec3> points;
    bool collides;
  };
  std::vector<Vec3> rightwards, upwards;
  // Both strokes move on along one axis at each step, so the boxes of segments that are not
  // neighbours stay apart over all 50 points.
  for (int i = 0; i < 50; ++i) {
    rightwards.push_back({static_cast<float>(i) * 0.3f, static_cast<float>(i % 3), 0});
    upwards.push_back({static_cast<float>(i % 2) * 4, static_cast<float>(i), 0});
  }
  const Case cases[] = {
      {"no point", {}, false},
      {"one point", {{0, 0, 0}}, false},
      {"two points", {{0, 0, 0}, {1, 0, 0}}, false},
      {"three points folded back", {{0, 0, 0}, {2, 0, 0}, {0, 0.1f, 0}}, false},
      {"always further right", rightwards, false},
      {"always higher, zigzag", upwards, false},
      {"back along the row, not yet past the previous segment",
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {3, 0, 0}},
       false},
      {"back along the row into the first segment",
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {3, 0, 0}, {1, 0, 0}},
       true},
      {"bending back below an earlier diagonal, far from it",
       {{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {3, 0.5f, 0}},
       true},
      {"circling back onto the start point itself (a shared end)",
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}},
       false},
      {"circling back past the start",
       {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0.5f, -0.5f, 0}},
       true},
      {"a loop that stays away", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0.5f, 2, 0}}, false},
  };
  for (const Case& c : cases) {
    DrawLine d;
    // The points are set directly, so the rule is tried without input or a scene.
    d.pointsList = c.points;
    EXPECT_EQ(d.isLineCollide(), c.collides) << c.what;
  }
}

struct Drawing : testing_support::Harness {
  Drawing() {
    scenes::register_draw(engine);
    // The empty scene "gate" gives the Home button a scene to load, so leaving the drawing can be
    // tested without the real one.
    engine.register_scene("gate", [](eng::Engine&) {});
    engine.load_scene("draw");
    frame();
  }
  // This and line() dereference what find returns, so call them while "draw" is loaded, not after
  // Home has led to "gate".
  DrawLine& d() { return *engine.find("DrawLine")->get<DrawLine>(); }
  const eng::LineRenderer& line() { return *engine.find("DrawLine")->line(); }
  void expect_points(const std::vector<eng::Vec2>& expected) {
    // The counts are compared first because the loop indexes the renderer's positions. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(d().pointsList.size(), expected.size());
    ASSERT_EQ(line().position_count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(line().positions()[i].x, expected[i].x, 1e-4) << i;
      EXPECT_NEAR(line().positions()[i].y, expected[i].y, 1e-4) << i;
      EXPECT_EQ(line().positions()[i].z, 0) << i;
    }
  }
};

TEST(DrawLineScene, TheLineIsAGreenAdditiveLineInWorldSpace) {
  Drawing g;
  const eng::LineRenderer& l = g.line();
  EXPECT_EQ(l.material.shader, "Particles/Additive");
  EXPECT_TRUE(l.material.additive);
  EXPECT_FLOAT_EQ(l.start_width, 0.1f);
  EXPECT_FLOAT_EQ(l.end_width, 0.1f);
  EXPECT_EQ(l.start_color, (eng::Color{0, 1, 0, 1}));
  EXPECT_EQ(l.end_color, (eng::Color{0, 1, 0, 1}));
  EXPECT_TRUE(l.use_world_space);
  EXPECT_EQ(l.position_count(), 0);
  EXPECT_FALSE(g.d().isMousePressed);
  ASSERT_NE(g.engine.main_camera(), nullptr);
  ASSERT_NE(g.engine.find("Home"), nullptr);
  // The click takes effect in the next frame, so a frame must run before the scene name is read.
  // The reference l belongs to the old scene and is not used after that.
  g.engine.click_in_next_frame(*g.engine.find("Home"));
  g.frame();
  EXPECT_EQ(g.engine.scene_name(), "gate");
}

TEST(DrawLineScene, PressAndReleaseInOneFrameAddNothing) {
  Drawing g;
  g.pointer_at({1, 1});
  // Both flags are set by hand to fall into one frame; press() runs a frame of its own, so press()
  // followed by release() would be a different case.
  g.input.button_down = g.input.button_up = true;
  g.frame();
  g.expect_points({});
  EXPECT_FALSE(g.d().isMousePressed);
}

TEST(DrawLineScene, APointerHeldStillMakesOnePoint) {
  Drawing g;
  g.press({1, 1});
  g.frames(5);
  g.release({1, 1});
  g.expect_points({{1, 1}});
  EXPECT_EQ(g.line().start_color, DrawLine::kDrawing);
}

TEST(DrawLineScene, RunningIntoItselfTurnsTheLineRedAndStopsIt) {
  Drawing g;
  g.press({-4, 0});
  // The step back to -1 is harmless: its segment spans -1 to 0, shares an end with the previous
  // one and lies clear of the first, -4 to -2. The later step to -3 spans -3 to -1 and overlaps
  // that first segment.
  for (float x : {-2.f, 0.f, -1.f}) g.move({x, 0});
  g.expect_points({{-4, 0}, {-2, 0}, {0, 0}, {-1, 0}});
  EXPECT_EQ(g.line().end_color, DrawLine::kDrawing);
  g.move({-3, 0});  // back into the first segment
  // The point that causes the collision stays in the line, so five points remain, not four.
  g.expect_points({{-4, 0}, {-2, 0}, {0, 0}, {-1, 0}, {-3, 0}});
  EXPECT_EQ(g.line().start_color, DrawLine::kCollided);
  EXPECT_EQ(g.line().end_color, DrawLine::kCollided);
  EXPECT_FALSE(g.d().isMousePressed);
  g.move({3, 3});  // still held: nothing more
  g.release({3, 3});
  EXPECT_EQ(g.line().position_count(), 5);
  EXPECT_EQ(g.line().start_color, DrawLine::kCollided);

  g.press({2, 2});  // a new press clears the line and starts green
  g.expect_points({{2, 2}});
  EXPECT_EQ(g.line().start_color, DrawLine::kDrawing);
}

TEST(DrawLineScene, AReleaseEndsTheLineGreenAndKeepsIt) {
  Drawing g;
  g.press({0, 0});
  g.move({1, 0});
  g.move({1, 0});  // the same point again: nothing
  g.move({2, 1});
  g.release({3, 3});  // the release frame adds nothing
  g.move({4, 4});
  g.expect_points({{0, 0}, {1, 0}, {2, 1}});
  EXPECT_EQ(g.line().start_color, DrawLine::kDrawing);
}

}  // namespace
