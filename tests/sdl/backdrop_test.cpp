// The backdrop: while a balloon rises and sparks fly over a lesson that stays still, each
// damaged rectangle's still part is copied back from the pixels kept of it. Every frame must be
// the bytes a whole repaint gives, also right after a still item changes, the background or
// the language changes, and at an output whose edges cut the tiles.
#include "platform/sdl/backdrop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/data_root.h"
#include "platform/sdl/painter.h"
#include "sdl/canvas.h"
#include "sdl/draw_items.h"

namespace {

using eng::sdl::DrawItem;
using eng::sdl::DrawList;
using eng::sdl::Painter;
using sdl_support::Canvas;
using sdl_support::centred_text;
using sdl_support::panel;
using sdl_support::picture;

// The lesson at frame f of w x h: the background, three cards (one faded) and a panel, a
// balloon rising at the right edge, the board of the question, the question and a button
// the balloon passes behind, sparks flying out over all of it, fading and leaving the list as
// they leave the output, and a button over them. Only the balloon and the sparks move.
constexpr std::size_t kBalloon = 5, kQuestion = 7;
constexpr std::size_t kStill = 8;  // those under the sparks besides the balloon

DrawList frame(int f, int w, int h) {
  DrawList l;
  l.items.push_back(picture("bg/lesson", {0, 0, float(w), float(h)}));
  for (int i = 0; i < 3; ++i)
    l.items.push_back(picture("kards/kard" + std::to_string(i + 5),
                              {90.4f + 240 * i, 300.7f, 107.3f, 107.6f},
                              {1, 1, 1, i == 1 ? 0.7f : 1.f}));
  l.items.push_back(panel({20.5f, 20.5f, 60, 40}, {1, 1, 1, 0.75f}));
  l.items.push_back(picture("shar", {720, 500 - 7.5f * f, 67, 98}));
  l.items.push_back(picture("0_9175c_99c9df4b_orig", {89, 80, 622, 187}));
  l.items.push_back(centred_text("8 - 2 = ?", {126, 95, 548, 157}, 60));
  l.items.push_back(picture("nav/speaker", {675, 44, 72, 72}));
  for (int i = 0; i < 40; ++i) {
    float angle = 0.157f * i, reach = (4.f + 0.1f * i) * f;
    eng::Rect r{400 + reach * std::cos(angle) - 6, 200 - reach * std::sin(angle) - 6, 12, 12};
    if (r.y + r.h < 0 || r.x + r.w < 0 || r.x > float(w)) continue;  // gone from the list
    l.items.push_back(picture("pp/spark", r, {1, 0.2f + 0.02f * i, 0.3f, 1 - f / 80.f}));
  }
  l.items.push_back(picture("nav/home", {8, 8, 56, 56}));  // over the sparks
  return l;
}

struct Painted {
  Canvas canvas;
  eng::sdl::Assets assets{eng::data_root() / "assets"};
  Painter painter{canvas.renderer, assets, [](const std::string& t) { FAIL() << t; }};
  Painted(int w, int h) : canvas(w, h, SDL_PIXELFORMAT_RGB888) {
    painter.set_output(canvas.surface);
  }
  bool same_bytes(Painted& other) {
    SDL_RenderFlush(canvas.renderer);
    SDL_RenderFlush(other.canvas.renderer);
    return std::memcmp(canvas.surface->pixels, other.canvas.surface->pixels,
                       static_cast<std::size_t>(canvas.surface->pitch) * canvas.surface->h) == 0;
  }
};

TEST(BackdropTest, WhatMovesOverAStillLessonIsRepaintedAsWholeRepaintsDrawIt) {
  // What happens at a frame besides the balloon and the sparks moving on.
  struct Event {
    int frame;
    const char* what;
    std::function<void(DrawList&, std::string&)> change;
  };
  const Event events[] = {
      {10, "a still card is tinted for a frame",
       [](DrawList& l, std::string&) {
         l.items[2].color = {0.6f, 0.6f, 0.6f, 0.7f};
       }},
      {20, "the question is answered",
       [](DrawList& l, std::string&) { l.items[kQuestion].what = "8 - 2 = 6"; }},
      {28, "another background colour",
       [](DrawList& l, std::string&) {
         l.background = {0.2f, 0.3f, 0.4f, 1};
       }},
      {34, "another language", [](DrawList&, std::string& lang) { lang = "ru"; }},
  };
  constexpr int kSettle = static_cast<int>(Painter::kBackdropSettleFrames);
  for (auto [w, h] : {std::pair{800, 480}, std::pair{810, 487}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Painted partial(w, h), whole(w, h);
    DrawList last = frame(0, w, h);
    partial.painter.paint(last, "en");
    std::vector<SDL_Rect> damage;
    std::string lang = "en";
    bool answered = false, recoloured = false;
    int still_since = 0;  // the last frame where something besides the balloon and sparks changed
    for (int f = 1; f < 80; ++f) {
      DrawList next = frame(f, w, h);
      if (answered) next.items[kQuestion].what = "8 - 2 = 6";
      if (recoloured) next.background = {0.2f, 0.3f, 0.4f, 1};
      const char* what = "";
      const std::string lang_before = lang;
      for (const Event& e : events) {
        if (e.frame != f) continue;
        e.change(next, lang);
        what = e.what;
      }
      if (lang != lang_before || !(next.background == last.background)) still_since = f;
      for (std::size_t i = 0; i <= kStill; ++i)
        if (i != kBalloon && !(next.items[i] == last.items[i])) still_since = f;
      answered = answered || f >= 20;
      recoloured = recoloured || f >= 28;
      SCOPED_TRACE("frame " + std::to_string(f) + " " + what);
      partial.painter.paint_changes(last, next, lang, damage);
      whole.painter.paint(next, lang);
      ASSERT_TRUE(partial.same_bytes(whole));
      // Once the still items have stayed so for a while, the backdrop holds them all (from
      // frame 42 on, also while the balloon passes behind the button).
      if (f >= still_since + kSettle) {
        EXPECT_EQ(partial.painter.backdrop_items(), kStill);
      }
      last = std::move(next);
    }
  }
}

TEST(BackdropTest, IsLetGoWhenNothingMovedForAWhileOrTheOutputChanges) {
  constexpr int kW = 800, kH = 480;
  Painted partial(kW, kH);
  std::uint64_t now = 1000;
  partial.painter.set_clock([&] { return now; });
  std::vector<SDL_Rect> damage;
  DrawList last = frame(0, kW, kH);
  partial.painter.paint(last, "en");
  auto play = [&](int from, int to) {
    for (int f = from; f < to; ++f) {
      DrawList next = frame(f, kW, kH);
      partial.painter.paint_changes(last, next, "en", damage);
      last = std::move(next);
      now += 20;
    }
  };
  play(1, 12);
  ASSERT_EQ(partial.painter.backdrop_items(), kStill);
  EXPECT_EQ(partial.painter.backdrop_bytes(), std::size_t(kW) * kH * 4);

  // Still: nothing is repainted, the backdrop stays for the hold and then goes.
  now += Painter::kPictureHoldMs / 2;
  partial.painter.release_unused(last);
  EXPECT_EQ(partial.painter.backdrop_items(), kStill) << "let go too soon";
  now += Painter::kPictureHoldMs;
  partial.painter.release_unused(last);
  EXPECT_EQ(partial.painter.backdrop_items(), 0u);
  EXPECT_EQ(partial.painter.backdrop_bytes(), 0u);

  // Moving again it comes back; a new output (the window resized) lets it go at once.
  play(12, 23);
  ASSERT_EQ(partial.painter.backdrop_items(), kStill);
  Canvas resized(900, 500, SDL_PIXELFORMAT_RGB888);
  partial.painter.set_output(resized.surface);
  EXPECT_EQ(partial.painter.backdrop_bytes(), 0u);

  // Without an output drawn on directly nothing is kept.
  Canvas plain(kW, kH);
  eng::sdl::Assets assets(eng::data_root() / "assets");
  Painter painter(plain.renderer, assets, [](const std::string& t) { FAIL() << t; });
  last = frame(0, kW, kH);
  painter.paint(last, "en");
  for (int f = 1; f < 12; ++f) {
    DrawList next = frame(f, kW, kH);
    painter.paint_changes(last, next, "en", damage);
    last = std::move(next);
  }
  EXPECT_EQ(painter.backdrop_items(), 0u);
}

}  // namespace

// Only tiles saved whole count as kept; a tile the output's edge cuts is whole where the
// rectangle reaches that edge.
TEST(BackdropTest, KeepsOnlyTheTilesItSavedWhole) {
  Canvas canvas(40, 40, SDL_PIXELFORMAT_RGB888);  // tiles of 16: the last column and row cut
  DrawList list;
  list.items.push_back(picture("bg/lesson", {0, 0, 40, 40}));
  eng::sdl::Backdrop backdrop;
  backdrop.start(list, {1}, "en", canvas.surface);
  EXPECT_FALSE(backdrop.covers({0, 0, 16, 16})) << "nothing saved yet";
  backdrop.save(canvas.renderer, canvas.surface, {0, 0, 24, 20});
  EXPECT_TRUE(backdrop.covers({0, 0, 16, 16}));
  EXPECT_FALSE(backdrop.covers({0, 0, 32, 16})) << "the second tile was saved in part";
  EXPECT_FALSE(backdrop.covers({0, 16, 16, 16}));
  backdrop.save(canvas.renderer, canvas.surface, {16, 0, 24, 40});
  EXPECT_TRUE(backdrop.covers({0, 0, 40, 16}));
  EXPECT_TRUE(backdrop.covers({32, 32, 8, 8})) << "the cut corner tile, saved to the edges";
  EXPECT_FALSE(backdrop.covers({0, 16, 40, 24}));
  EXPECT_TRUE(backdrop.holds(list, "en", canvas.surface));
  EXPECT_FALSE(backdrop.holds(list, "ar", canvas.surface));
  list.items[0].rect.x = 1;
  EXPECT_FALSE(backdrop.holds(list, "en", canvas.surface));
}
