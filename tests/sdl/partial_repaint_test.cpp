// The painter repainting only what changed between two draw lists: the result must equal a
// whole repaint of the new list pixel for pixel, and the damaged area must stay small when the
// change is small. Large pictures not drawn for a while are released and read again when drawn.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data_root.h"
#include "platform/sdl/painter.h"
#include "sdl/canvas.h"

namespace {

using eng::sdl::DrawItem;
using eng::sdl::DrawList;
using eng::sdl::Painter;

constexpr int kW = 800, kH = 480;

using sdl_support::Canvas;

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

DrawItem picture(const std::string& what, eng::Rect r, eng::Color c = {1, 1, 1, 1}) {
  DrawItem item;
  item.what = what;
  item.rect = r;
  item.color = c;
  return item;
}

// A lesson as the window draws it: the background, three cards (one tinted, at fractional
// places), a question text, a panel, a line and a few sparks of a firework.
DrawList lesson() {
  DrawList l;
  l.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  for (int i = 0; i < 3; ++i)
    l.items.push_back(picture("kards/kard" + std::to_string(i + 5),
                              {90.4f + 240 * i, 260.7f, 120.3f, 119.6f},
                              {1, 1, 1, i == 1 ? 0.8f : 1.f}));
  DrawItem question;
  question.kind = DrawItem::Kind::Text;
  question.what = "3 + 4 = ?";
  question.rect = {200, 60, 400, 80};
  question.font_size = 40;
  question.align = eng::Align::Center;
  question.middle = true;
  l.items.push_back(question);
  DrawItem panel;
  panel.kind = DrawItem::Kind::Panel;
  panel.rect = {20.5f, 20.5f, 60, 40};
  panel.color = {1, 1, 1, 0.75f};
  l.items.push_back(panel);
  DrawItem line;
  line.kind = DrawItem::Kind::Mesh;
  eng::sdl::add_thick_line(line, {{100, 200}, {160, 180}, {230, 210}}, 8, 2, {1, 0, 0, 1},
                           {1, 1, 0, 0.5f});
  l.items.push_back(line);
  for (int i = 0; i < 4; ++i)
    l.items.push_back(picture("pp/spark", {500.3f + 17 * i, 150.6f - 9 * i, 20, 20},
                              {1, 0.6f, 0.2f, 1 - 0.2f * i}));
  return l;
}

std::vector<std::uint32_t> painted_whole(const DrawList& l) {
  Canvas canvas(kW, kH);
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  painter.paint(l, "en");
  return canvas.pixels();
}

long area(const std::vector<SDL_Rect>& rects) {
  long a = 0;
  for (const SDL_Rect& r : rects) a += long(r.w) * r.h;
  return a;
}

TEST(PartialRepaintTest, EqualsAWholeRepaintAndTouchesOnlyWhatChanged) {
  struct Case {
    const char* name;
    std::function<void(DrawList&)> change;
    long most_pixels;  // the damaged area, in whole tiles of 16 pixels, may not be larger
  };
  const Case cases[] = {
      {"nothing", [](DrawList&) {}, 0},
      {"a card moves by a pixel and a half", [](DrawList& l) { l.items[1].rect.x += 1.5f; },
       160 * 160},
      {"a card changes its tint",
       [](DrawList& l) {
         l.items[2].color = {0.7f, 0.7f, 0.7f, 1};
       },
       160 * 160},
      {"the question changes", [](DrawList& l) { l.items[4].what = "3 + 4 = 7"; }, 420 * 90},
      {"the line moves",
       [](DrawList& l) {
         for (eng::Vec2& v : l.items[6].vertices) v.y += 3;
       },
       180 * 90},
      {"the sparks fly on and fade",
       [](DrawList& l) {
         for (std::size_t i = 7; i < l.items.size(); ++i) {
           l.items[i].rect.y -= 4.3f;
           l.items[i].color.a *= 0.9f;
         }
       },
       128 * 96},
      {"the last spark goes out", [](DrawList& l) { l.items.pop_back(); }, 48 * 48},
      {"a spark is added",
       [](DrawList& l) {
         l.items.push_back(picture("pp/spark", {700, 30, 20, 20}));
       },
       48 * 48},
      {"the panel goes and everything after it moves up a place",
       [](DrawList& l) { l.items.erase(l.items.begin() + 5); }, kW * kH / 2},
      {"another background", [](DrawList& l) { l.items[0].what = "bg/menu"; }, kW * kH},
      {"another background colour",
       [](DrawList& l) {
         l.background = {0.2f, 0.3f, 0.4f, 1};
       },
       kW * kH},
  };
  eng::sdl::Assets assets(eng::data_root() / "assets");
  const DrawList before = lesson();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList after = before;
    c.change(after);
    Canvas canvas(kW, kH);
    Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
    // Twice, so that the steady pictures are drawn from their kept copies.
    painter.paint(before, "en");
    painter.paint(before, "en");
    std::vector<SDL_Rect> damage;
    painter.paint_changes(before, after, "en", damage);
    EXPECT_EQ(differing(canvas.pixels(), painted_whole(after)), 0u);
    EXPECT_LE(area(damage), c.most_pixels);
    if (c.most_pixels > 0) {
      EXPECT_GT(area(damage), 0);
    }
    // And once more: the list drawn last is now the changed one.
    painter.paint_changes(after, before, "en", damage);
    EXPECT_EQ(differing(canvas.pixels(), painted_whole(before)), 0u) << "changed back";
  }
}

TEST(PartialRepaintTest, AnotherLanguageRepaintsTheWhole) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Canvas canvas(kW, kH);
  Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  const DrawList l = lesson();
  painter.paint(l, "en");
  std::vector<SDL_Rect> damage;
  painter.paint_changes(l, l, "ru", damage);
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(area(damage), long(kW) * kH);
}

TEST(PictureReleaseTest, PicturesNotDrawnForAWhileAreReleasedAndComeBack) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Canvas canvas(kW, kH);
  Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  std::uint64_t now = 1000;
  painter.set_clock([&] { return now; });
  DrawList menu;
  menu.items.push_back(picture("bg/menu", {0, 0, kW, kH}));
  menu.items.push_back(picture("kards/kard9", {300, 200, 100, 100}));
  const DrawList in_lesson = lesson();
  painter.paint(menu, "en");
  painter.paint(menu, "en");
  const std::vector<std::uint32_t> menu_pixels = canvas.pixels();
  painter.paint(in_lesson, "en");
  painter.paint(in_lesson, "en");
  const std::size_t all = painter.pictures_kept();
  ASSERT_EQ(all, 7u);  // the two backgrounds, four cards, the spark

  // While the lesson sits still on the screen, nothing of it is released; the menu's
  // background and its copy at the window's size go once not drawn for the hold, while its
  // small card is kept.
  now += Painter::kPictureHoldMs / 2;
  painter.release_unused(in_lesson);
  EXPECT_EQ(painter.pictures_kept(), all) << "released too soon";
  now += Painter::kPictureHoldMs;
  std::size_t copies = painter.scaled_copies();
  painter.release_unused(in_lesson);
  EXPECT_EQ(painter.pictures_kept(), all - 1);
  EXPECT_EQ(painter.scaled_copies(), copies - 1);
  now += 10 * Painter::kPictureHoldMs;
  painter.release_unused(in_lesson);
  EXPECT_EQ(painter.pictures_kept(), all - 1) << "what is shown is kept";

  painter.paint(menu, "en");
  EXPECT_EQ(differing(canvas.pixels(), menu_pixels), 0u) << "read again when drawn";
  EXPECT_EQ(painter.pictures_kept(), all);
}

}  // namespace
