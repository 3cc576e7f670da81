// The buttons of the drawing scenes: the six paint pots and the clear button of "paint", the
// clear button of "draw". The finger that presses a button paints nothing.
#include <gtest/gtest.h>

#include <set>

#include "extras/draw_line.h"
#include "extras/ine.h"
#include "extras/palette.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

using eng::TouchPhase;

struct Scene : testing_support::Harness {
  explicit Scene(const char* name) {
    scenes::register_paint(engine);
    scenes::register_draw(engine);
    engine.register_scene("gate", [](eng::Engine&) {});
    engine.load_scene(name);
    frame();
  }
  // The world point under the middle of an object's UI button.
  eng::Vec2 on_button(const std::string& name) {
    eng::Rect r = engine.ui_rect(engine.find(name)->button()->rect);
    eng::Vec3 w = engine.screen_to_world_point(
        {r.x + r.w / 2, static_cast<float>(engine.screen_height()) - (r.y + r.h / 2), 0});
    return {w.x, w.y};
  }
  // A finger stroke along the points, lifted at the last.
  void stroke(const std::vector<eng::Vec2>& points) {
    touch(TouchPhase::Began, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) touch(TouchPhase::Moved, points[i]);
    touch(TouchPhase::Ended, points.back());
  }
  std::vector<eng::GameObject*> strokes() {
    std::vector<eng::GameObject*> found;
    for (eng::GameObject* o : engine.objects())
      if (o->name() == "xa(Clone)" && !o->destroying()) found.push_back(o);
    return found;
  }
  const eng::LineRenderer& brush() { return *engine.find("Brush")->line(); }
  Palette& palette() { return *engine.find("Palette")->get<Palette>(); }
};

TEST(PaintPots, SixColoursEachPaintsTheOpenAndTheNextFinishedStrokes) {
  Scene p("paint");
  std::set<std::tuple<float, float, float>> colours;
  for (const eng::Color& c : Palette::kColours) colours.insert({c.r, c.g, c.b});
  EXPECT_EQ(colours.size(), 6u);
  EXPECT_EQ(p.brush().start_color, Palette::kColours[0]);

  p.stroke({{-3, 0}, {-2, 0}});
  for (std::size_t pot = 0; pot < 6; ++pot) {
    SCOPED_TRACE(pot);
    eng::Vec2 button = p.on_button("Pot" + std::to_string(pot + 1));
    p.touch(TouchPhase::Began, button);
    p.touch(TouchPhase::Ended, button);
    EXPECT_EQ(p.palette().chosen, pot);
    EXPECT_EQ(p.brush().start_color, Palette::kColours[pot]);
    EXPECT_EQ(p.brush().end_color, Palette::kColours[pot]);
    // The chosen pot stands out; the others are all alike.
    for (std::size_t other = 0; other < 6; ++other) {
      float size = p.engine.find("Pot" + std::to_string(other + 1))->image()->rect.size.x;
      EXPECT_FLOAT_EQ(size, other == pot ? Palette::kChosenPot : Palette::kPot);
    }
    p.stroke({{0, static_cast<float>(pot) * 0.5f - 1}, {1, 0}, {2, 0.5f}});
    auto done = p.strokes();
    ASSERT_EQ(done.size(), pot + 2);  // the taps on the pots left no strokes
    EXPECT_EQ(done.back()->line()->start_color, Palette::kColours[pot]);
    EXPECT_EQ(done.back()->line()->position_count(), 3);
  }
  // Strokes already on the page keep their colour.
  EXPECT_EQ(p.strokes().front()->line()->start_color, Palette::kColours[0]);
}

TEST(PaintPots, TheClearButtonEmptiesThePageAndPaintingGoesOn) {
  Scene p("paint");
  p.stroke({{-3, 0}, {-2, 1}});
  p.stroke({{1, 0}, {2, 1}, {3, 0}});
  ASSERT_EQ(p.strokes().size(), 2u);
  p.clear_trace();
  eng::Vec2 clear = p.on_button("Clear");
  p.touch(TouchPhase::Began, clear);
  p.touch(TouchPhase::Moved, {clear.x - 0.2f, clear.y});
  p.touch(TouchPhase::Ended, {clear.x - 0.2f, clear.y});
  p.frame();
  EXPECT_TRUE(p.strokes().empty());
  EXPECT_EQ(p.events("destroy").size(), 2u);
  EXPECT_EQ(p.brush().position_count(), 0);
  EXPECT_FALSE(p.engine.find("Brush")->get<ine>()->mypoints.has_value());
  p.stroke({{0, 0}, {1, 1}});
  EXPECT_EQ(p.strokes().size(), 1u);
}

TEST(LineClear, TheClearButtonTakesTheLineAwayAndTheNextPressDrawsAgain) {
  Scene d("draw");
  DrawLine& line = *d.engine.find("DrawLine")->get<DrawLine>();
  d.press({-3, 0});
  d.move({-2, 0});
  d.move({-1, 0.5f});
  d.release({-1, 0.5f});
  ASSERT_EQ(line.line->position_count(), 3);
  eng::Vec2 clear = d.on_button("Clear");
  d.press(clear);
  d.release(clear);
  EXPECT_EQ(line.line->position_count(), 0);
  EXPECT_TRUE(line.pointsList.empty());
  EXPECT_FALSE(line.isMousePressed);
  // A red line is cleared too, and green again when drawn next.
  d.press({0, 0});
  for (eng::Vec2 p : std::vector<eng::Vec2>{{2, 0}, {2, 2}, {0, 2}, {0, -1}}) d.move(p);
  ASSERT_EQ(line.line->start_color, DrawLine::kCollided);
  d.release({0, -1});
  d.press(clear);
  d.release(clear);
  EXPECT_EQ(line.line->position_count(), 0);
  d.press({1, 1});
  d.move({2, 1});
  EXPECT_EQ(line.line->start_color, DrawLine::kDrawing);
  EXPECT_EQ(line.line->position_count(), 2);
}

}  // namespace
