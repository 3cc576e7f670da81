// The painter on SDL's software renderer: pictures drawn at a steady size come from scaled
// copies kept from frame to frame, and a frame looks the same whatever was drawn before it.
#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include "platform/data_root.h"
#include "sdl/canvas.h"

namespace {

using sdl_support::Canvas;

eng::sdl::DrawList scene(int w, int h) {
  eng::sdl::DrawList l;
  eng::sdl::DrawItem bg;
  bg.what = "bg/menu";
  bg.rect = {0, 0, float(w), float(h)};
  l.items.push_back(bg);
  for (int i = 0; i < 3; ++i) {
    eng::sdl::DrawItem card;
    card.what = "kards/kard" + std::to_string(i + 5);
    card.rect = {100.f + 300 * i, 100, h / 4.f, h / 4.f};
    card.color = {1, 1, 1, 0.8f};
    l.items.push_back(card);
  }
  return l;
}

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(PainterTest, SteadyPicturesAreScaledOnceAndLookTheSame) {
  const int w = 1280, h = 720;
  Canvas canvas(w, h);
  eng::sdl::Assets assets(eng::data_root() / "assets");
  eng::sdl::Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  eng::sdl::DrawList list = scene(w, h);
  painter.paint(list, "en");
  std::vector<std::uint32_t> direct = canvas.pixels();
  EXPECT_EQ(painter.scaled_copies(), 1u);  // the background's, kept at once
  painter.paint(list, "en");
  painter.paint(list, "en");
  EXPECT_EQ(painter.scaled_copies(), 4u);  // the background and three cards
  std::vector<std::uint32_t> copied = canvas.pixels();
  ASSERT_EQ(direct.size(), copied.size());
  std::size_t far = 0;
  for (std::size_t i = 0; i < direct.size(); ++i)
    for (int shift : {0, 8, 16}) {
      int a = static_cast<int>((direct[i] >> shift) & 0xFF),
          b = static_cast<int>((copied[i] >> shift) & 0xFF);
      if (std::abs(a - b) > 24) ++far;
    }
  EXPECT_LT(far, direct.size() / 100) << "the scaled copies look different";
  // A picture whose size changes every frame gets no copies.
  for (int i = 0; i < 5; ++i) {
    list.items[1].rect.w += 3;
    painter.paint(list, "en");
  }
  EXPECT_EQ(painter.scaled_copies(), 4u);
}

// A frame is a value of its draw list: the same list must give the same pixels whether its
// pictures come from copies made in earlier frames, are scaled on the fly, or their copies were
// dropped for other scenes' in between. Fractional rectangles and a tint are where the two ways
// of drawing used to part by a pixel.
TEST(PainterTest, AFrameDependsOnlyOnItsDrawList) {
  const int w = 1000, h = 600;
  eng::sdl::Assets assets(eng::data_root() / "assets");
  auto lesson = [&](float shift) {
    eng::sdl::DrawList l = scene(w, h);
    for (std::size_t i = 1; i < l.items.size(); ++i) {
      l.items[i].rect.x += shift + 0.37f * static_cast<float>(i);
      l.items[i].rect.y += shift * 0.5f + 0.61f;
      l.items[i].rect.w += 0.45f;
      l.items[i].rect.h -= 0.3f;
    }
    l.items[2].color = {0.9f, 0.7f, 0.5f, 1};  // a tinted card
    return l;
  };
  auto fresh = [&](const eng::sdl::DrawList& l) {
    Canvas canvas(w, h);
    eng::sdl::Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
    painter.paint(l, "en");
    return canvas.pixels();
  };
  const eng::sdl::DrawList first = lesson(0.25f), second = lesson(40.6f);
  const std::vector<std::uint32_t> first_fresh = fresh(first), second_fresh = fresh(second);
  ASSERT_GT(differing(first_fresh, second_fresh), 0u);

  Canvas canvas(w, h);
  eng::sdl::Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  painter.paint(first, "en");
  painter.paint(first, "en");
  EXPECT_GT(painter.scaled_copies(), 0u);
  EXPECT_EQ(differing(canvas.pixels(), first_fresh), 0u) << "drawn from scaled copies";
  painter.paint(second, "en");
  EXPECT_EQ(differing(canvas.pixels(), second_fresh), 0u) << "drawn after another scene";
  painter.paint(second, "en");
  EXPECT_EQ(differing(canvas.pixels(), second_fresh), 0u) << "drawn again after another scene";
  // Enough other sizes that the copies of the first scene are dropped.
  for (int i = 0; i < 40; ++i) {
    eng::sdl::DrawList other = lesson(0);
    for (std::size_t k = 1; k < other.items.size(); ++k) other.items[k].rect.w += 2.f * i;
    painter.paint(other, "en");
    painter.paint(other, "en");
  }
  painter.paint(first, "en");
  EXPECT_EQ(differing(canvas.pixels(), first_fresh), 0u) << "drawn after its copies were dropped";
  painter.paint(first, "en");
  EXPECT_EQ(differing(canvas.pixels(), first_fresh), 0u) << "drawn from copies made anew";
}

}  // namespace
