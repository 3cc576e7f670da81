// The painter repainting only what changed between two draw lists: the result must equal a
// whole repaint of the new list pixel for pixel, and the damaged area must stay small when the
// change is small; the damaged tiles become a few rectangles that cover every one of them.
// Large pictures not drawn for a while are released and read again when drawn.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/data_root.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/painter.h"
#include "sdl/canvas.h"
#include "sdl/draw_items.h"
#include "support/counting_reader.h"

namespace {

using eng::sdl::DrawItem;
using eng::sdl::DrawList;
using eng::sdl::Painter;

constexpr int kW = 800, kH = 480;

using sdl_support::Canvas;
using sdl_support::centred_text;
using sdl_support::panel;
using sdl_support::picture;

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// A painter on a kW x kH canvas, on a clock the test moves on.
struct ClockedPainter {
  eng::sdl::Assets assets{eng::data_root() / "assets"};
  Canvas canvas{kW, kH};
  Painter painter{canvas.renderer, assets, [](const std::string& t) { FAIL() << t; }};
  std::uint64_t now = 1000;
  ClockedPainter() {
    painter.set_clock([this] { return now; });
  }
};

// A lesson as the window draws it: the background, three cards (one tinted, at fractional
// places), a question text, a panel, a line and a few sparks of a firework.
DrawList lesson() {
  DrawList l;
  l.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  for (int i = 0; i < 3; ++i)
    l.items.push_back(picture("kards/kard" + std::to_string(i + 5),
                              {90.4f + 240 * i, 260.7f, 120.3f, 119.6f},
                              {1, 1, 1, i == 1 ? 0.8f : 1.f}));
  l.items.push_back(centred_text("3 + 4 = ?", {200, 60, 400, 80}, 40));
  l.items.push_back(panel({20.5f, 20.5f, 60, 40}, {1, 1, 1, 0.75f}));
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
      {"a card shows another number at the same place and size",
       [](DrawList& l) { l.items[3].what = "kards/kard9"; }, 160 * 160},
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
       [](DrawList& l) { l.items.erase(l.items.begin() + 5); }, 96 * 80},
      {"a spark comes before the line, which moves down a place",
       [](DrawList& l) {
         l.items.insert(l.items.begin() + 6, picture("pp/spark", {300, 300, 20, 20}));
       },
       48 * 48},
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
  ClockedPainter clocked;
  Canvas& canvas = clocked.canvas;
  Painter& painter = clocked.painter;
  std::uint64_t& now = clocked.now;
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

// A background drawn at the window's size through its copy keeps only the copy once its own
// pixels have not been needed for a while; drawn at another size it is read again. Both draw
// what a painter that kept everything draws.
TEST(PictureReleaseTest, ABackgroundDrawnThroughItsCopyLetsItsOwnPixelsGo) {
  ClockedPainter clocked;
  Canvas& canvas = clocked.canvas;
  Painter& painter = clocked.painter;
  std::uint64_t& now = clocked.now;
  DrawList shown;
  shown.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  shown.items.push_back(picture("kards/kard4", {300.5f, 200, 107.3f, 107.6f}));
  painter.paint(shown, "en");
  painter.paint(shown, "en");  // the card gets its kept copy in the second frame
  const std::size_t own = painter.pictures_at_own_size(), kept = painter.pictures_kept();
  ASSERT_EQ(own, 2u);

  now += Painter::kOwnPixelsHoldMs / 2;
  painter.release_unused(shown);
  EXPECT_EQ(painter.pictures_at_own_size(), own) << "let go too soon";
  now += Painter::kOwnPixelsHoldMs;
  painter.release_unused(shown);
  EXPECT_EQ(painter.pictures_at_own_size(), own - 1) << "the small card keeps its pixels";
  EXPECT_EQ(painter.pictures_kept(), kept);
  {
    testing_support::CountingReader reader;
    painter.paint(shown, "en");
    EXPECT_FALSE(reader.opened_file("assets/bg/lesson.png")) << "its copy serves";
    EXPECT_EQ(differing(canvas.pixels(), painted_whole(shown)), 0u);
  }
  DrawList smaller = shown;
  smaller.items[0].rect = {40, 30, 600.4f, 360.6f};
  {
    testing_support::CountingReader reader;
    painter.paint(smaller, "en");
    EXPECT_TRUE(reader.opened_file("assets/bg/lesson.png")) << "read again for a new size";
    EXPECT_EQ(differing(canvas.pixels(), painted_whole(smaller)), 0u);
  }
  EXPECT_EQ(painter.pictures_at_own_size(), own);

  // Drawn at its own size it keeps its pixels, however long it is shown without a repaint.
  SDL_Surface* file = IMG_Load((eng::data_root() / "assets/bg/lesson.png").string().c_str());
  ASSERT_NE(file, nullptr);
  DrawList at_own_size;
  at_own_size.items.push_back(
      picture("bg/lesson", {0, 0, static_cast<float>(file->w), static_cast<float>(file->h)}));
  SDL_FreeSurface(file);
  painter.paint(at_own_size, "en");
  for (int i = 0; i < 4; ++i) {
    now += Painter::kOwnPixelsHoldMs;
    painter.release_unused(at_own_size);
  }
  EXPECT_EQ(painter.pictures_at_own_size(), own);
}

}  // namespace

namespace {

using eng::sdl::DamageGrid;
constexpr int kTile = DamageGrid::kTile;

bool inside(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

TEST(DamageRectsTest, EveryDamagedTileIsCoveredAndOnlyCloseOnesAreJoined) {
  struct Case {
    const char* name;
    int width;                       // of the output; 4 rows of tiles high
    std::vector<std::string> tiles;  // '#': damaged
    long slack;
    std::size_t rects;  // how many rectangles come out
  };
  const long joined = 4 * kTile * kTile;
  const Case cases[] = {
      {"nothing", 128, {"........", "........", "........", "........"}, joined, 0},
      {"one tile", 128, {"........", "...#....", "........", "........"}, joined, 1},
      {"far corners stay apart", 128, {"#.......", "........", "........", ".......#"}, joined, 2},
      {"an L is joined into its box",
       128,
       {"##......", "#.......", "........", "........"},
       joined,
       1},
      {"without slack an L is two runs",
       128,
       {"##......", "#.......", "........", "........"},
       0,
       2},
      {"a ring round a tile that did not change",
       128,
       {"###.....", "#.#.....", "###.....", "........"},
       joined,
       1},
      {"two sparks side by side, their old and new places",
       128,
       {"##.##...", ".##.##..", "........", "........"},
       joined,
       1},
      {"a block is one rectangle without slack",
       128,
       {"..####..", "..####..", "..####..", "........"},
       0,
       1},
      {"the last column is cut by the edge",
       120,
       {"........", ".......#", ".......#", "........"},
       joined,
       1},
      {"scattered tiles without slack",
       120,
       {"#.#..##.", ".##.#..#", "#..###..", ".#.#.#.#"},
       0,
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int height = 4 * kTile;
    DamageGrid grid;
    grid.reset(c.width, height);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 8; ++col)
        if (c.tiles[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
          grid.mark({col * kTile + 3, row * kTile + 5, 2, 2});  // a mark anywhere in the tile
    std::vector<SDL_Rect> rects;
    grid.rects(rects, c.slack);
    EXPECT_EQ(rects.size(), c.rects);
    long covered_unmarked = 0, area = 0;
    for (const SDL_Rect& r : rects) {
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= c.width && r.y + r.h <= height)
          << r.x << "," << r.y << " " << r.w << "x" << r.h << " leaves the output";
      area += long(r.w) * r.h;
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        bool damaged = grid.marked(x / kTile, y / kTile);
        bool in = std::any_of(rects.begin(), rects.end(),
                              [&](const SDL_Rect& r) { return inside(r, x, y); });
        if (damaged) {
          ASSERT_TRUE(in) << "pixel " << x << "," << y << " of a damaged tile";
        }
        covered_unmarked += in && !damaged;
      }
    }
    // Joining a pair covers at most the slack more; without it the runs neither overlap nor
    // reach beyond the damaged tiles.
    EXPECT_LE(covered_unmarked, c.slack * 4);
    if (c.slack == 0) {
      long marked = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < c.width; ++x) marked += grid.marked(x / kTile, y / kTile);
      EXPECT_EQ(area, marked);
    }
  }
}

// What is drawn over the kept still part of a frame is drawn once over all the rectangles, so
// no pixel may lie in two of them: scattered damage of every kind, joined with slack, comes
// out as rectangles apart from each other.
TEST(DamageRectsTest, RectanglesNeverOverlap) {
  const int width = 24 * kTile, height = 16 * kTile;
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int pattern = 0; pattern < 300; ++pattern) {
    DamageGrid grid;
    grid.reset(width, height);
    // A few sparks' worth of small marks, some patterns dense, some sparse.
    const int marks = 4 + static_cast<int>(next() % 40);
    for (int m = 0; m < marks; ++m)
      grid.mark({static_cast<int>(next() % width), static_cast<int>(next() % height),
                 4 + static_cast<int>(next() % 40), 4 + static_cast<int>(next() % 40)});
    std::vector<SDL_Rect> rects;
    grid.rects(rects, Painter::kDamageSlack);
    for (std::size_t a = 0; a < rects.size(); ++a)
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        SDL_Rect both;
        ASSERT_FALSE(SDL_IntersectRect(&rects[a], &rects[b], &both))
            << "pattern " << pattern << ": " << rects[a].x << "," << rects[a].y << " " << rects[a].w
            << "x" << rects[a].h << " and " << rects[b].x << "," << rects[b].y << " " << rects[b].w
            << "x" << rects[b].h;
      }
  }
}

// A firework as the window draws it at one moment: bursts fired at the same point fly out
// over a background and a card, fade, and drop out of the list where they leave the output, so
// that the sparks behind them move up a place in the list.
namespace {
DrawList firework_frame(double age, int bursts) {
  eng::ParticleBurst burst;
  burst.count = 120;
  burst.speed = 4;
  burst.lifetime = 3;
  burst.colors = {{1, 0.2f, 0.2f, 1}, {1, 0.85f, 0.1f, 1}, {0.2f, 1, 0.3f, 1},
                  {0.2f, 0.6f, 1, 1}, {1, 0.3f, 0.9f, 1},  {1, 1, 1, 1}};
  const float unit = kH / 10.f, size = 0.25f * unit;
  DrawList l;
  l.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  l.items.push_back(picture("kards/kard5", {340.2f, 260.7f, 120.3f, 119.6f}));
  for (int copy = 0; copy < bursts; ++copy) {
    for (int i = 0; i < eng::sdl::live_particles(burst, age); ++i) {
      eng::sdl::Particle p = eng::sdl::particle_at(burst, {0, 2, 0}, age, i);
      eng::Rect r{kW / 2.f + p.at.x * unit - size / 2, kH / 2.f - p.at.y * unit - size / 2, size,
                  size};
      if (r.x + r.w <= 0 || r.y + r.h <= 0 || r.x >= kW || r.y >= kH) continue;
      l.items.push_back(picture("pp/spark", r, p.color));
    }
  }
  return l;
}
}  // namespace

TEST(PartialRepaintTest, AFireworkRepaintedFrameByFrameEqualsWholeRepaints) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Canvas canvas(kW, kH);
  Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  DrawList last = firework_frame(0, 2);
  painter.paint(last, "en");
  std::vector<SDL_Rect> damage;
  for (double age = 0.02; age < 3; age += 0.25) {
    SCOPED_TRACE("age " + std::to_string(age));
    DrawList next = firework_frame(age, 2);
    painter.paint_changes(last, next, "en", damage);
    EXPECT_FALSE(damage.empty());
    ASSERT_EQ(differing(canvas.pixels(), painted_whole(next)), 0u);
    last = std::move(next);
  }
}

// The sparks blended by hand on the output surface, frame by frame as the window repaints
// them (its XRGB surface) and as the off-screen renderer draws them whole (ARGB): every byte
// as SDL's own blending gives it.
TEST(PartialRepaintTest, AFireworkBlendedByHandEqualsSdlsBlendingFrameByFrame) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const bool partial = format == SDL_PIXELFORMAT_RGB888;
    Canvas by_hand(kW, kH, format), by_sdl(kW, kH, format);
    Painter hand(by_hand.renderer, assets, [](const std::string& t) { FAIL() << t; });
    Painter sdl(by_sdl.renderer, assets, [](const std::string& t) { FAIL() << t; });
    hand.set_output(by_hand.surface);
    DrawList last = firework_frame(0, 3);
    hand.paint(last, "en");
    sdl.paint(last, "en");
    std::vector<SDL_Rect> damage;
    for (double age = 0.01; age < 3.1; age += 1 / 60.0) {
      SCOPED_TRACE("age " + std::to_string(age));
      DrawList next = firework_frame(age, 3);
      for (auto [painter, canvas] : {std::pair{&hand, &by_hand}, std::pair{&sdl, &by_sdl}}) {
        if (partial)
          painter->paint_changes(last, next, "en", damage);
        else
          painter->paint(next, "en");
        SDL_RenderFlush(canvas->renderer);
      }
      ASSERT_EQ(std::memcmp(by_hand.surface->pixels, by_sdl.surface->pixels,
                            static_cast<std::size_t>(by_sdl.surface->pitch) * kH),
                0);
      last = std::move(next);
    }
    EXPECT_GT(hand.blended_by_hand(), 10000u) << "the sparks went through SDL";
    EXPECT_EQ(sdl.blended_by_hand(), 0u);
  }
}

// A list drawn again after one of its pictures was released while another list was shown:
// what the painter found for that place in the list before is gone and must be found anew.
TEST(PictureReleaseTest, AListDrawnAgainAfterItsPictureWasReleasedFindsItAnew) {
  ClockedPainter clocked;
  Canvas& canvas = clocked.canvas;
  Painter& painter = clocked.painter;
  std::uint64_t& now = clocked.now;
  const DrawList in_lesson = lesson();
  DrawList with_menu = in_lesson;  // the menu's background last, past the lesson's items
  with_menu.items.push_back(picture("bg/menu", {0, 0, kW, kH}));
  painter.paint(with_menu, "en");
  painter.paint(with_menu, "en");
  const std::vector<std::uint32_t> menu_pixels = canvas.pixels();
  painter.paint(in_lesson, "en");
  const std::size_t all = painter.pictures_kept();
  now += 2 * Painter::kPictureHoldMs;
  painter.release_unused(in_lesson);
  ASSERT_EQ(painter.pictures_kept(), all - 1);
  painter.paint(with_menu, "en");
  EXPECT_EQ(differing(canvas.pixels(), menu_pixels), 0u);
}

// A card's copy at its size is dropped while many other copies are drawn, its picture kept:
// drawn again, the card is scaled anew rather than through the copy remembered for it.
TEST(PictureReleaseTest, ACopyDroppedWhileItsPictureStaysIsMadeAgain) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Canvas canvas(kW, kH);
  Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  DrawList card;
  card.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  card.items.push_back(picture("kards/kard5", {300, 200, 100, 100}, {1, 0.8f, 0.8f, 1}));
  DrawList many;
  many.items.push_back(picture("bg/lesson", {0, 0, kW, kH}));
  for (int i = 0; i < 40; ++i)
    many.items.push_back(picture("kards/kard6", {10.f * i, 10, 50.f + i, 50.f + i}));
  painter.paint(card, "en");
  painter.paint(card, "en");
  const std::vector<std::uint32_t> card_pixels = canvas.pixels();
  const std::size_t copies = painter.scaled_copies();
  painter.paint(many, "en");
  painter.paint(many, "en");
  ASSERT_LT(painter.scaled_copies(), copies + 40) << "the card's copy is still kept";
  painter.paint(card, "en");
  EXPECT_EQ(differing(canvas.pixels(), card_pixels), 0u);
}
