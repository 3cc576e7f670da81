// The draw list built from a scene: the order of world parts, where UI and labels land,
// particles and thick lines.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "support/harness.h"

namespace {

using eng::sdl::DrawItem;

std::vector<std::string> pictures(const eng::sdl::DrawList& l) {
  std::vector<std::string> out;
  for (const DrawItem& i : l.items)
    if (i.kind == DrawItem::Kind::Picture) out.push_back(i.what);
  return out;
}

// A headless game whose scene is the main camera and what a test builds; the list is built from
// its last frame.
class DrawListTest : public ::testing::Test {
 protected:
  // Returns the camera's object.
  eng::GameObject& load(const std::function<void(eng::Engine&)>& build,
                        eng::Vec3 camera = {0, 0, -10}) {
    h.engine.register_scene("s", [build, camera](eng::Engine& e) {
      e.create_object("Main Camera", camera).add_camera();
      build(e);
    });
    h.engine.load_scene("s");
    return *h.engine.main_camera();
  }
  eng::sdl::DrawList draw() const { return eng::sdl::build_draw_list(h.engine); }

  testing_support::Harness h;
};

TEST_F(DrawListTest, WorldSpritesGoFarToNearThenByOrderThenByCreation) {
  load([](eng::Engine& e) {
    e.create_object("near", {0, 0, -1}).add_sprite("near", {1, 1});
    e.create_object("far", {0, 0, 3}).add_sprite("far", {1, 1});
    e.create_object("top", {0, 0, 0}).add_sprite("top", {1, 1}).order = 2;
    e.create_object("first", {0, 0, 0}).add_sprite("first", {1, 1});
    e.create_object("second", {0, 0, 0}).add_sprite("second", {1, 1});
    e.create_object("hidden", {0, 0, 0}).add_sprite("hidden", {1, 1});
  });
  h.engine.find("hidden")->set_active(false);
  h.frame();
  EXPECT_EQ(pictures(draw()), (std::vector<std::string>{"far", "first", "second", "top", "near"}));
}

TEST_F(DrawListTest, SpritesFollowTheCameraAndUiAndLabelsComeAfterTheWorld) {
  h.backend.set_screen(1000, 600);
  eng::GameObject& cam = load(
      [](eng::Engine& e) {
        e.create_object("card", {1, 1, 0}).add_sprite("card", {2, 4});
        eng::GameObject& ui = e.create_object("ui");
        ui.add_image().rect = {{0, 0}, {40, 40}, {80, 80}};
        ui.image()->set_picture("icon");
        eng::Text& t = ui.add_text();
        t.rect = ui.image()->rect;
        t.set_font_size(20);
        t.set_text("7");
      },
      {1, 0, -10});
  cam.camera()->background = {1, 0, 0, 1};
  h.frame();
  eng::sdl::DrawList l = draw();
  EXPECT_EQ(l.background, (eng::Color{1, 0, 0, 1}));
  ASSERT_EQ(l.items.size(), 3u);
  // 600 pixels show 10 units: 60 a unit; the card's centre is 1 unit above the middle.
  const DrawItem& card = l.items[0];
  EXPECT_FLOAT_EQ(card.rect.x, 500 - 60);
  EXPECT_FLOAT_EQ(card.rect.y, 300 - 60 - 120);
  EXPECT_FLOAT_EQ(card.rect.w, 120);
  EXPECT_FLOAT_EQ(card.rect.h, 240);
  // The 480-high layout is scaled by 600 / 480.
  const DrawItem& icon = l.items[1];
  EXPECT_EQ(icon.what, "icon");
  EXPECT_FLOAT_EQ(icon.rect.x, 0);
  EXPECT_FLOAT_EQ(icon.rect.w, 100);
  const DrawItem& text = l.items[2];
  EXPECT_EQ(text.kind, DrawItem::Kind::Text);
  EXPECT_EQ(text.font_size, 25);
  EXPECT_TRUE(text.middle);
}

class Labeller : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Labeller)
  void on_gui() override { engine().gui().label({10, 20, 200, 40}, "5 + 3 = ?"); }
};

TEST_F(DrawListTest, GuiLabelsAreDrawnLastAtTheirPixels) {
  load([](eng::Engine& e) {
    e.create_object("l").add<Labeller>();
    e.create_object("bg").add_sprite("bg", {1, 1});
  });
  h.frames(2);
  eng::sdl::DrawList l = draw();
  ASSERT_EQ(l.items.size(), 2u);
  EXPECT_EQ(l.items[1].what, "5 + 3 = ?");
  EXPECT_FLOAT_EQ(l.items[1].rect.y, 20);
  EXPECT_FALSE(l.items[1].middle);
  // The same frame again gives the same list: the window need not present it.
  EXPECT_EQ(l, draw());
}

// The window builds each frame over the storage of an earlier list: whatever kind of item a
// slot held before, and however long the list was, the result is the list built afresh.
TEST_F(DrawListTest, AListBuiltOverAnEarlierOneEqualsOneBuiltAfresh) {
  load([](eng::Engine& e) {
    eng::GameObject& text = e.create_object("text");
    text.add_text().rect = {{0.5f, 0.5f}, {0, 0}, {200, 60}};
    text.text()->set_font_size(30);
    text.text()->set_text("a text long enough to need its own storage");
    text.text()->bold = true;
    eng::LineRenderer& l = e.create_object("line", {0, 0, 1}).add_line();
    l.set_position_count(3);
    l.set_position(0, {-1, 0, 1});
    l.set_position(1, {0, 1, 1});
    l.set_position(2, {1, 0, 1});
    eng::ParticleBurst& b = e.create_object("burst", {0, 0, 2}).add_particles();
    b.count = 5;
    b.lifetime = 100;
    e.create_object("sprite", {0, 0, 0}).add_sprite("a/picture/with/a/long/resource/path", {1, 1});
    e.create_object("button").add_button().rect = {{0, 0}, {50, 50}, {40, 40}};
    e.create_object("l").add<Labeller>();
  });
  h.frames(2);
  // Each step shows some of the objects; the items move between slots and kinds.
  const std::vector<std::vector<std::string>> hidden = {
      {},
      {"line"},
      {"burst", "text"},
      {"sprite", "line", "burst", "button"},
      {},
      {"burst"},
      {"text", "line", "sprite", "burst", "button", "l"},
      {"l"}};
  eng::sdl::DrawList reused;
  for (const auto& step : hidden) {
    for (eng::GameObject* o : h.engine.objects())
      if (o->name() != "Main Camera")
        o->set_active(std::find(step.begin(), step.end(), o->name()) == step.end());
    h.frame();
    eng::sdl::build_draw_list(h.engine, reused);
    eng::sdl::DrawList fresh = draw();
    std::string names;
    for (const std::string& n : step) names += n + " ";
    SCOPED_TRACE("hidden: " + names);
    EXPECT_EQ(reused.items.size(), fresh.items.size());
    EXPECT_EQ(reused, fresh);
  }
}

TEST_F(DrawListTest, ParticlesFlyOutFallAndFadeWithinTheirLifetime) {
  eng::ParticleBurst b;
  b.count = 40;
  b.speed = 3;
  b.lifetime = 2;
  b.gravity = 2;
  b.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  EXPECT_TRUE(eng::sdl::particles_at(b, {}, -0.1).empty());
  EXPECT_TRUE(eng::sdl::particles_at(b, {}, 2.0).empty());
  auto start = eng::sdl::particles_at(b, {1, 1, 0}, 0);
  ASSERT_EQ(start.size(), 40u);
  EXPECT_FLOAT_EQ(start[0].at.x, 1);
  EXPECT_FLOAT_EQ(start[0].color.a, 1);
  EXPECT_EQ(start[1].color.g, 1);
  auto later = eng::sdl::particles_at(b, {0, 0, 0}, 1);
  float lowest = 0, highest = 0, mean_y = 0;
  for (const auto& p : later) {
    float d = std::hypot(p.at.x, p.at.y + 1);  // the centre has fallen by g t^2 / 2 = 1
    EXPECT_LE(d, 3.0001f);
    EXPECT_GE(d, 1.4999f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    lowest = std::min(lowest, p.at.y);
    highest = std::max(highest, p.at.y);
    mean_y += p.at.y / 40;
  }
  EXPECT_LT(lowest, -2.5f);
  EXPECT_GT(highest, 0.5f);
  EXPECT_NEAR(mean_y, -1, 0.5);
}

// What lies wholly outside the view, and particles too faint to change a pixel, are not in
// the frame; what shows even one edge of itself is.
TEST_F(DrawListTest, WhatIsWhollyOutOfViewOrFadedOutIsLeftOut) {
  load([](eng::Engine& e) {
    // The view is 10 units high and 16.67 wide round (0, 0).
    e.create_object("above", {0, 6.01f, 0}).add_sprite("above", {2, 2});
    e.create_object("edge", {0, 5.9f, 0}).add_sprite("edge", {2, 2});
    e.create_object("left", {-9.4f, 0, 0}).add_sprite("left", {2, 2});
    e.create_object("below", {3, -7, 0}).add_sprite("below", {2, 2});
    e.create_object("clear", {0, 0, 0}).add_sprite("clear", {2, 2}).tint = {1, 1, 1, 0};
    eng::ParticleBurst& b = e.create_object("burst", {0, 0, 0}).add_particles();
    b.picture = "spark";
    b.count = 10;
    b.speed = 0;
    b.gravity = 0;
    b.lifetime = 2;
    b.colors = {{1, 1, 1, 1}};
  });
  h.engine.find("burst")->particles()->born = 0;
  h.frame();
  auto has = [](const std::vector<std::string>& names, const std::string& n) {
    return std::count(names.begin(), names.end(), n);
  };
  std::vector<std::string> shown = pictures(draw());
  EXPECT_EQ(has(shown, "edge"), 1);
  for (const char* gone : {"above", "left", "below", "clear"})
    EXPECT_EQ(has(shown, gone), 0) << gone;
  EXPECT_EQ(has(shown, "spark"), 10);
  // Just before its lifetime ends the burst is fainter than a pixel's step.
  h.wait(2 - h.engine.time().realtime - 0.001);
  EXPECT_EQ(has(pictures(draw()), "spark"), 0);
}

TEST_F(DrawListTest, AThickLineIsTwoTrianglesASegmentAtItsWidths) {
  DrawItem mesh;
  eng::sdl::add_thick_line(mesh, {{0, 0}, {10, 0}, {20, 0}}, 4, 2, {1, 0, 0, 1}, {0, 0, 1, 1});
  ASSERT_EQ(mesh.vertices.size(), 12u);
  ASSERT_EQ(mesh.colors.size(), 12u);
  // Start: 4 wide, half-way 3, end 2; colours run from red to blue.
  EXPECT_FLOAT_EQ(std::fabs(mesh.vertices[0].y - mesh.vertices[1].y), 4);
  EXPECT_FLOAT_EQ(std::fabs(mesh.vertices[2].y - mesh.vertices[4].y), 3);
  EXPECT_FLOAT_EQ(std::fabs(mesh.vertices[8].y - mesh.vertices[10].y), 2);
  EXPECT_EQ(mesh.colors[0], (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(mesh.colors[10], (eng::Color{0, 0, 1, 1}));
  // A right-angle turn keeps the line's width on both legs.
  DrawItem corner;
  eng::sdl::add_thick_line(corner, {{0, 0}, {10, 0}, {10, 10}}, 2, 2, {}, {});
  float mitre = std::hypot(corner.vertices[2].x - corner.vertices[4].x,
                           corner.vertices[2].y - corner.vertices[4].y);
  EXPECT_NEAR(mitre, 2 * std::sqrt(2.f), 1e-4);
  DrawItem dot;
  eng::sdl::add_thick_line(dot, {{0, 0}}, 2, 2, {}, {});
  EXPECT_TRUE(dot.vertices.empty());
}

// The overlay's picture keeps its shape in a window of any shape: as large as fits, centred,
// with bands of its edge colours beside it; in a window of its own shape it fills the window.
TEST_F(DrawListTest, TheOverlayKeepsItsPicturesShapeWithBandsOfItsEdgeColours) {
  const eng::Color top{1, 0.9f, 0.8f, 1}, bottom{1, 0.8f, 0.6f, 1};
  const struct {
    int w, h;
    eng::Rect card;
  } shapes[] = {
      {800, 480, {0, 0, 800, 480}},      // the picture's own shape
      {480, 800, {0, 256, 480, 288}},    // a phone held upright: bands above and below
      {1280, 600, {140, 0, 1000, 600}},  // wider: bands at the sides
  };
  for (const auto& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    testing_support::Harness game;
    game.backend.set_screen(s.w, s.h);
    eng::Overlay o{"card", "close", {{1, 0}, {-44, 44}, {64, 64}}, [] {}};
    o.aspect = 5.f / 3.f;
    o.top = top;
    o.bottom = bottom;
    game.engine.show_overlay(o);
    game.frame();
    eng::sdl::DrawList l = eng::sdl::build_draw_list(game.engine);
    ASSERT_EQ(l.items.size(), 3u);
    const DrawItem& bands = l.items[0];
    ASSERT_EQ(bands.kind, DrawItem::Kind::Mesh);
    // The bands cover the window from its top edge, in the top colour, to its bottom edge, in
    // the bottom colour.
    float lowest = 1e9f, highest = -1e9f;
    for (std::size_t i = 0; i < bands.vertices.size(); ++i) {
      const eng::Vec2& v = bands.vertices[i];
      EXPECT_TRUE(v.x == 0 || v.x == static_cast<float>(s.w));
      if (v.y == 0) {
        EXPECT_EQ(bands.colors[i], top);
      }
      if (v.y == static_cast<float>(s.h)) {
        EXPECT_EQ(bands.colors[i], bottom);
      }
      lowest = std::min(lowest, v.y);
      highest = std::max(highest, v.y);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, static_cast<float>(s.h));
    EXPECT_EQ(l.items[1].what, "card");
    EXPECT_FLOAT_EQ(l.items[1].rect.x, s.card.x);
    EXPECT_FLOAT_EQ(l.items[1].rect.y, s.card.y);
    EXPECT_FLOAT_EQ(l.items[1].rect.w, s.card.w);
    EXPECT_FLOAT_EQ(l.items[1].rect.h, s.card.h);
    EXPECT_EQ(l.items[2].what, "close");
  }
}

}  // namespace
