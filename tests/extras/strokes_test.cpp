// Finger painting in the scene "paint": strokes follow the first touch and stay on screen as
// copies made from the template "zso/xa".
#include <gtest/gtest.h>

#include "extras/ine.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

using eng::TouchPhase;

struct Painting : testing_support::Harness {
  Painting() {
    // The scene to paint in comes with an empty "gate" for its Home button, and one frame runs
    // before a test sends its first touch.
    scenes::register_paint(engine);
    engine.register_scene("gate", [](eng::Engine&) {});
    engine.load_scene("paint");
    frame();
  }
  const eng::LineRenderer& brush() { return *engine.find("Brush")->line(); }
  // Strokes come back in the order of engine.objects(). A later test takes the first entry for the
  // older stroke, so that order has to follow creation.
  std::vector<eng::GameObject*> strokes() {
    std::vector<eng::GameObject*> found;
    for (eng::GameObject* o : engine.objects())
      if (o->name() == "xa(Clone)") found.push_back(o);
    return found;
  }
  // The line is a parameter so that the same check serves the brush and the finished copies. The
  // count is asserted before the positions are indexed.
  static void expect_line(const eng::LineRenderer& l, const std::vector<eng::Vec2>& expected) {
    ASSERT_EQ(l.position_count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(l.positions()[i].x, expected[i].x, 1e-4) << i;
      EXPECT_NEAR(l.positions()[i].y, expected[i].y, 1e-4) << i;
      EXPECT_NEAR(l.positions()[i].z, 0, 1e-4) << i;
    }
  }
};

TEST(Strokes, TheSceneAndTheTemplate) {
  Painting p;
  EXPECT_FLOAT_EQ(p.brush().start_width, 0.2f);
  EXPECT_FLOAT_EQ(p.brush().end_width, 0.2f);
  EXPECT_TRUE(p.brush().use_world_space);
  // The template is instantiated by hand to look at it without a touch. Its width and world space
  // match the brush, so a stroke keeps its place and thickness when the copy takes over.
  eng::GameObject* copy = p.engine.instantiate(ine::kStrokeTemplate, {0, 0, 0});
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->line(), nullptr);
  EXPECT_FLOAT_EQ(copy->line()->start_width, 0.2f);
  EXPECT_TRUE(copy->line()->use_world_space);
  // A sum above 1 asks for a bright colour without fixing which one: pure green, 0 + 1 + 0, would
  // not pass.
  EXPECT_GT(copy->line()->start_color.r + copy->line()->start_color.g + copy->line()->start_color.b,
            1.0f);
  p.engine.click_in_next_frame(*p.engine.find("Home"));
  p.frame();
  EXPECT_EQ(p.engine.scene_name(), "gate");
}

TEST(Strokes, AShortTapLeavesAStrokeOfOnePoint) {
  Painting p;
  p.touch(TouchPhase::Began, {1, 2});
  p.touch(TouchPhase::Ended, {1, 2});
  auto strokes = p.strokes();
  ASSERT_EQ(strokes.size(), 1u);
  // The end of the touch adds no point of its own; the single point comes from the frame in which
  // the touch began.
  p.expect_line(*strokes[0]->line(), {{1, 2}});
  auto created = p.events("create");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]["template"], "zso/xa");
  // The copy is created at the origin although the tap was at (1, 2); the place is carried by the
  // line's world-space points.
  EXPECT_EQ(created[0]["at"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ(p.logs(), (std::vector<std::string>{"zz"}));
}

TEST(Strokes, AFingerHeldStillAddsOnlyItsFirstPoint) {
  Painting p;
  p.touch(TouchPhase::Began, {0, 0});
  // Stationary frames add nothing, while a Moved frame adds its point even when the position has
  // not changed. Four still frames and two moves to (1, 0) therefore give three points.
  for (int i = 0; i < 4; ++i) p.touch(TouchPhase::Stationary, {0, 0});
  p.touch(TouchPhase::Moved, {1, 0});
  p.touch(TouchPhase::Moved, {1, 0});  // the same point twice is kept
  p.touch(TouchPhase::Ended, {1, 0});
  p.expect_line(*p.strokes().at(0)->line(), {{0, 0}, {1, 0}, {1, 0}});
}

// The open stroke is drawn from the frame after its points came; in the frame the touch ends
// it is still drawn by the brush while the copy appears, and from the next frame only the copy.
TEST(Strokes, TheBrushShowsTheOpenStrokeAndIsEmptyBetweenStrokes) {
  Painting p;
  p.touch(TouchPhase::Began, {0, 0});
  // The first point has been taken but is not drawn yet, so the brush is still empty in this
  // frame.
  p.expect_line(p.brush(), {});
  p.touch(TouchPhase::Moved, {1, 1});
  p.expect_line(p.brush(), {{0, 0}});
  p.touch(TouchPhase::Ended, {1, 1});
  p.expect_line(p.brush(), {{0, 0}, {1, 1}});
  EXPECT_EQ(p.strokes().size(), 1u);
  // This frame without a touch is what empties the brush; the copy is not affected.
  p.frame();
  p.expect_line(p.brush(), {});

  p.touch(TouchPhase::Began, {-2, -2});
  p.touch(TouchPhase::Moved, {-3, -2});
  p.touch(TouchPhase::Ended, {-3, -2});
  auto strokes = p.strokes();
  ASSERT_EQ(strokes.size(), 2u);
  // The first copy must still hold its own points after a second stroke, which would fail if
  // copies shared the brush's list.
  p.expect_line(*strokes[0]->line(), {{0, 0}, {1, 1}});
  p.expect_line(*strokes[1]->line(), {{-2, -2}, {-3, -2}});
}

TEST(Strokes, ACanceledTouchJoinsTheNextTouchInOneStroke) {
  Painting p;
  p.touch(TouchPhase::Began, {0, 0});
  p.touch(TouchPhase::Moved, {1, 0});
  // Canceling neither makes a copy nor drops the points, and the next Began appends to the open
  // list instead of starting a new one. The result is a single stroke that jumps from (1, 0) to
  // (3, 0).
  p.touch(TouchPhase::Canceled, {1, 0});
  EXPECT_TRUE(p.strokes().empty());
  p.touch(TouchPhase::Began, {3, 0});
  p.touch(TouchPhase::Moved, {4, 0});
  p.touch(TouchPhase::Ended, {4, 0});
  auto strokes = p.strokes();
  ASSERT_EQ(strokes.size(), 1u);
  p.expect_line(*strokes[0]->line(), {{0, 0}, {1, 0}, {3, 0}, {4, 0}});
}

TEST(Strokes, AMouseAloneAddsNothing) {
  Painting p;
  p.press({0, 0});
  p.pointer_at({1, 1});
  p.frame();
  p.release({1, 1});
  p.frame();
  // The optional without a value means that no stroke is open, so mouse input must not even start
  // one.
  EXPECT_FALSE(p.engine.find("Brush")->get<ine>()->mypoints.has_value());
  EXPECT_TRUE(p.strokes().empty());
  EXPECT_TRUE(p.logs().empty());
}

TEST(Strokes, AMissingTemplateIsReportedAndTheStrokeEnds) {
  Painting p;
  p.engine.set_missing({"zso/xa"});
  p.touch(TouchPhase::Began, {0, 0});
  p.touch(TouchPhase::Ended, {0, 0});
  auto missing = p.events("missing");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]["kind"], "template");
  // The list must be closed although no copy could be made; otherwise these points would run into
  // the next touch, as they do after a canceled one.
  EXPECT_FALSE(p.engine.find("Brush")->get<ine>()->mypoints.has_value());
}

}  // namespace
