// Blending a faded copy by hand, or copying an opaque one, must give the bytes SDL's software
// renderer writes for the same copy: random pictures and outputs, every alpha, colour
// modulations, places partly outside the output, clip rectangles and viewports.
#include "platform/sdl/blend_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "sdl/canvas.h"

namespace {

using eng::sdl::blend_copy;
using eng::sdl::BlendSource;
using sdl_support::Canvas;

// Both sides are odd, so pictures and rectangles rarely line up with the output. set_up_case takes
// the canvases it is given to be exactly this size.
constexpr int kW = 67, kH = 45;

// A picture like a spark: transparent round its edge, soft inside; or wholly random.
std::vector<Uint32> picture(std::mt19937& random, int w, int h, bool glow) {
  std::vector<Uint32> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Both numbers are drawn for each pixel even when a glow replaces the second, so the random
      // sequence moves on equally for either kind of picture.
      Uint32 rgb = random() & 0x00FF'FFFF, a = random() & 0xFF;
      if (glow) {
        float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
        // Alpha falls with the distance from the centre and reaches 0 at 1 / 2.2, about 0.45 of
        // the side. In a 12x12 glow the pixel at (5, 5) has d of about 0.87, which gives 261 and
        // is cut to 255; the corner has d of about -0.43 and becomes 0. The test for d <= 0 comes
        // first because converting a negative float to Uint32 is undefined.
        float d = 1 - 2.2f * std::sqrt(dx * dx + dy * dy);
        a = d <= 0 ? 0 : std::min<Uint32>(255, static_cast<Uint32>(d * 300));
      }
      // Rows are packed without padding, alpha in the top byte as ARGB8888 has it. The colour is
      // not premultiplied, and wholly transparent pixels keep a random one.
      p[static_cast<std::size_t>(y * w + x)] = a << 24 | rgb;
    }
  }
  return p;
}

// Writes straight into the surface, behind the renderer's back: copies still queued on it must be
// flushed before this, or they would land on the new pixels. All 32 bits are random, also the byte
// RGB888 leaves unused.
void fill(Canvas& c, std::mt19937& random) {
  for (int y = 0; y < c.surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(c.surface->pixels) + y * c.surface->pitch);
    for (int x = 0; x < c.surface->w; ++x) row[x] = random();
  }
}

// Compares the visible part of each row and leaves out what the pitch may add after it. The unused
// byte of RGB888 counts too. Nothing is flushed here, so the caller flushes SDL's queue first.
bool same_bytes(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < a.surface->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a.surface->pixels) + y * a.surface->pitch,
                    static_cast<Uint8*>(b.surface->pixels) + y * b.surface->pitch,
                    static_cast<std::size_t>(a.surface->w) * 4) != 0)
      return false;
  return true;
}

// SDL's copy of the picture, blended.
SDL_Texture* texture_of(Canvas& c, const std::vector<Uint32>& pixels, int w, int h) {
  // The texture belongs to this canvas's renderer and can be drawn only there. The caller destroys
  // it, and does so before the canvas goes.
  SDL_Texture* texture =
      SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Case i of a table: both outputs get the same random pixels, now and then a viewport of
// their own, and every other case a clip rectangle.
void set_up_case(std::mt19937& random, Canvas& by_sdl, Canvas& by_hand, int i) {
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // Drawn in every case, also in those that don't use it, so the numbers that follow don't depend
  // on whether i is odd. SDL takes the clip relative to the viewport; here it may start left of or
  // above it.
  SDL_Rect clip{any(-10, kW), any(-10, kH), any(0, kW), any(0, kH)};
  SDL_Rect view{0, 0, kW, kH};
  // Cases 2, 7, 12 and so on: the even ones have the viewport alone, the odd ones a clip rectangle
  // inside it. The viewport may reach past the output, as with x 20 and width 67.
  if (i % 5 == 2) view = {any(0, 20), any(0, 20), any(1, kW), any(1, kH)};
  fill(by_sdl, random);
  // One copy of the whole block is enough because both canvases have the same size and format, and
  // so the same pitch.
  std::memcpy(by_hand.surface->pixels, by_sdl.surface->pixels,
              static_cast<std::size_t>(by_sdl.surface->pitch) * kH);
  // Both settings are made anew for each case, a null clip turning clipping off, so nothing
  // carries over from the case before.
  for (Canvas* c : {&by_sdl, &by_hand}) {
    SDL_RenderSetViewport(c->renderer, &view);
    SDL_RenderSetClipRect(c->renderer, i % 2 ? &clip : nullptr);
  }
}

TEST(BlendCopyTest, GivesSdlsBytesOverARandomTable) {
  // A fixed seed repeats the same table on every run, so a failing case number in the trace can be
  // found again.
  std::mt19937 random(20261223);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  struct Source {
    int w, h;
    bool glow;
  };
  const Source sources[] = {
      {12, 12, true}, {16, 16, false}, {1, 1, false}, {23, 7, true}, {40, 3, false}};
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    Canvas by_sdl(kW, kH, format), by_hand(kW, kH, format);
    for (const Source& s : sources) {
      std::vector<Uint32> pixels = picture(random, s.w, s.h, s.glow);
      SDL_Texture* texture = texture_of(by_sdl, pixels, s.w, s.h);
      ASSERT_NE(texture, nullptr);
      const BlendSource source(pixels.data(), s.w, s.h, s.w);
      for (int i = 0; i < 400; ++i) {
        // Mostly a fading alpha alone, as the sparks are drawn; now and then a colour too.
        SDL_Color mod{255, 255, 255, static_cast<Uint8>(any(0, 255))};
        if (i % 4 == 0) mod = {Uint8(any(0, 255)), Uint8(any(0, 255)), Uint8(any(0, 255)), mod.a};
        // Case 50 is no multiple of 4, so it stays white and becomes wholly unmodulated; case 100
        // has a random colour at full alpha. Both ways of the check below are thus reached.
        if (i % 50 == 0) mod.a = 255;
        // Whole or fractional places, partly or wholly outside.
        SDL_FRect dst{static_cast<float>(any(-s.w - 3, kW + 3)),
                      static_cast<float>(any(-s.h - 3, kH + 3)), float(s.w), float(s.h)};
        // Only the place becomes fractional. The size stays that of the picture, since another
        // size would mean scaling.
        if (i % 3 == 0) {
          dst.x += static_cast<float>(any(-99, 99)) / 100;
          dst.y += static_cast<float>(any(-99, 99)) / 100;
        }
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " case " << i << " at " << dst.x
                                        << "," << dst.y << " mod " << int(mod.r) << ","
                                        << int(mod.g) << "," << int(mod.b) << "," << int(mod.a));
        set_up_case(random, by_sdl, by_hand, i);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
        // SDL queues its copies; without the flush the surface would still show the bare
        // background when it is compared.
        SDL_RenderFlush(by_sdl.renderer);
        // The bitwise and is 255 only if all four are 255: white at alpha 128 gives 128 and counts
        // as modulated.
        bool modulated = (mod.r & mod.g & mod.b & mod.a) != 255;
        ASSERT_EQ(blend_copy(by_hand.renderer, by_hand.surface, source, dst, mod), modulated)
            << "unmodulated copies are left to SDL, modulated ones drawn";
        // After a refusal the copy is SDL's to draw, and nobody draws it on by_hand here, so there
        // is nothing to compare. A modulated copy must be accepted even if it lies wholly outside
        // the output.
        if (modulated) {
          ASSERT_TRUE(same_bytes(by_sdl, by_hand));
        }
      }
      SDL_DestroyTexture(texture);
    }
  }
}

TEST(BlendCopyTest, AnOpaqueCopyGivesSdlsBytes) {
  std::mt19937 random(7);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Canvas by_sdl(kW, kH, SDL_PIXELFORMAT_RGB888), by_hand(kW, kH, SDL_PIXELFORMAT_RGB888);
  const int w = 37, h = 21;
  std::vector<Uint32> pixels = picture(random, w, h, false);
  SDL_Texture* texture =
      SDL_CreateTexture(by_sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  ASSERT_NE(texture, nullptr);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  // The random alpha of the pixels must not weigh in here, so blending is off; texture_of would
  // turn it on.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  for (int i = 0; i < 300; ++i) {
    SDL_FRect dst{static_cast<float>(any(-w - 3, kW + 3)) + static_cast<float>(any(-9, 9)) / 10,
                  static_cast<float>(any(-h - 3, kH + 3)), float(w), float(h)};
    SCOPED_TRACE(testing::Message() << "case " << i << " at " << dst.x << "," << dst.y);
    set_up_case(random, by_sdl, by_hand, i);
    SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
    SDL_RenderFlush(by_sdl.renderer);
    ASSERT_TRUE(
        eng::sdl::copy_opaque(by_hand.renderer, by_hand.surface, pixels.data(), w, w, h, dst));
    ASSERT_TRUE(same_bytes(by_sdl, by_hand));
  }
  SDL_DestroyTexture(texture);
  // The canvas has the default ARGB8888 and the place fits the picture exactly, so only the format
  // can be the reason for refusing.
  Canvas argb(kW, kH);
  EXPECT_FALSE(
      eng::sdl::copy_opaque(argb.renderer, argb.surface, pixels.data(), w, w, h, {0, 0, 37, 21}))
      << "onto ARGB8888 SDL copies as fast";
}

// The pictures under the sparks (a board, cards, a balloon) are blended at full alpha: SDL
// skips their transparent pixels, copies their opaque ones and rounds the rest its own way.
TEST(BlendCopyTest, AFullAlphaBlendGivesSdlsBytes) {
  std::mt19937 random(11);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  struct Source {
    int w, h;
    bool glow;
  };
  const Source sources[] = {{37, 21, false}, {30, 30, true}, {3, 5, false}};
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    Canvas by_sdl(kW, kH, format), by_hand(kW, kH, format);
    for (const Source& s : sources) {
      std::vector<Uint32> pixels = picture(random, s.w, s.h, s.glow);
      // Runs of wholly transparent and wholly opaque pixels, as a card's corners and face.
      for (std::size_t i = 0; i < pixels.size(); ++i)
        if (i / 5 % 3 != 0) pixels[i] = (pixels[i] & 0x00FF'FFFF) | (i / 15 % 2 ? 0xFF00'0000 : 0);
      SDL_Texture* texture = texture_of(by_sdl, pixels, s.w, s.h);
      ASSERT_NE(texture, nullptr);
      for (int i = 0; i < 200; ++i) {
        SDL_FRect dst{
            static_cast<float>(any(-s.w - 3, kW + 3)) + static_cast<float>(any(-9, 9)) / 10,
            static_cast<float>(any(-s.h - 3, kH + 3)), float(s.w), float(s.h)};
        SCOPED_TRACE(testing::Message()
                     << s.w << "x" << s.h << " case " << i << " at " << dst.x << "," << dst.y);
        set_up_case(random, by_sdl, by_hand, i);
        SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
        SDL_RenderFlush(by_sdl.renderer);
        ASSERT_TRUE(eng::sdl::blend_full(by_hand.renderer, by_hand.surface, pixels.data(), s.w, s.w,
                                         s.h, dst));
        ASSERT_TRUE(same_bytes(by_sdl, by_hand));
      }
      SDL_DestroyTexture(texture);
    }
  }
}

TEST(BlendCopyTest, LeavesWhatItCannotMatchToSdl) {
  Canvas canvas(kW, kH), rgb565(kW, kH, SDL_PIXELFORMAT_RGB565);
  std::mt19937 random(5);
  std::vector<Uint32> pixels = picture(random, 12, 12, true);
  const BlendSource source(pixels.data(), 12, 12, 12);
  // The alpha has to be below 255: an unmodulated copy is refused anyway, and the checks below
  // would then pass without testing their own reason.
  const SDL_Color faded{255, 255, 255, 100};
  EXPECT_FALSE(blend_copy(canvas.renderer, canvas.surface, source, {3, 3, 14, 12}, faded))
      << "a copy of another size is scaled";
  EXPECT_FALSE(blend_copy(rgb565.renderer, rgb565.surface, source, {3, 3, 12, 12}, faded))
      << "another pixel format";
  // Set only after the size check on this canvas, so that each refusal has a single cause.
  SDL_RenderSetScale(canvas.renderer, 2, 2);
  EXPECT_FALSE(blend_copy(canvas.renderer, canvas.surface, source, {3, 3, 12, 12}, faded))
      << "a scale";
}

TEST(BlendCopyTest, TheProbeAtStartFindsThisSdlsRounding) {
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    std::string why;
    EXPECT_TRUE(eng::sdl::blend_copy_matches_sdl(format, why))
        << SDL_GetPixelFormatName(format) << ": " << why;
  }
  // Declared anew because the call needs somewhere to put its reason; only the refusal itself is
  // checked.
  std::string why;
  EXPECT_FALSE(eng::sdl::blend_copy_matches_sdl(SDL_PIXELFORMAT_RGB565, why));
}

}  // namespace
