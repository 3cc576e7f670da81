// The painter on SDL's software renderer: pictures drawn at a steady size come from scaled
// copies after the first frames, and look as they did when scaled on the fly.
#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include "platform/data_root.h"

namespace {

struct Canvas {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Canvas(int w, int h) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<std::uint32_t> pixels() {
    SDL_RenderFlush(renderer);
    auto* p = static_cast<std::uint32_t*>(surface->pixels);
    return {p, p + surface->w * surface->h};
  }
};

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

TEST(PainterTest, SteadyPicturesAreScaledOnceAndLookTheSame) {
  const int w = 1280, h = 720;
  Canvas canvas(w, h);
  eng::sdl::Assets assets(eng::data_root() / "assets");
  eng::sdl::Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  eng::sdl::DrawList list = scene(w, h);
  painter.paint(list, "en");
  std::vector<std::uint32_t> direct = canvas.pixels();
  EXPECT_EQ(painter.scaled_copies(), 0u);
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

}  // namespace
