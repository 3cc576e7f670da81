#include "platform/sdl/blend_copy.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

namespace {

// x / 255 rounded down, exact for x up to 255 * 255.
constexpr std::uint32_t div255(std::uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

// The same for four values 16 bits apart, each at most 255 * 255: no carry crosses a field.
constexpr std::uint64_t kLow = 0x00FF'00FF'00FF'00FFull;
constexpr std::uint64_t div255x4(std::uint64_t x) {
  return ((x + 0x0001'0001'0001'0001ull + ((x >> 8) & kLow)) >> 8) & kLow;
}

// 0xAARRGGBB as 0x00AA'00RR'00GG'00BB, and back.
constexpr std::uint64_t spread(Uint32 p) {
  std::uint64_t e = p;
  e = (e | e << 16) & 0x0000'FFFF'0000'FFFFull;
  return (e | e << 8) & kLow;
}
// Each field of s times the same field of m, over 255.
constexpr std::uint64_t spread_mul(std::uint64_t s, std::uint64_t m) {
  std::uint64_t out = 0;
  for (int shift = 0; shift < 64; shift += 16)
    out |=
        std::uint64_t{div255(static_cast<std::uint32_t>((s >> shift & 0xFF) * (m >> shift & 0xFF)))}
        << shift;
  return out;
}
constexpr Uint32 pack(std::uint64_t e) {
  std::uint64_t t = e | e >> 8;
  return static_cast<Uint32>((t & 0xFFFF) | ((t >> 16) & 0xFFFF'0000));
}

// One row of SDL's generic blitter for an ARGB8888 source, blended with the modulation:
//   colour modulated: c = c * mod / 255; alpha: a = a * mod_a / 255;
//   below full alpha, c = c * a / 255 (with a of 255 each of these leaves c as it is);
//   dst = c + (255 - a) * dst / 255 on every channel, dst's alpha too where it has one.
// The source's alpha field is 255, so that premultiplying it gives a, and the blend then gives
// dst's alpha; an XRGB8888 output gets 0 in its unused byte, as SDL writes it.
template <bool kArgbOut, bool kColour>
void blend_row(const std::uint64_t* rgb, const std::uint64_t* alpha, Uint32* out, int n,
               SDL_Color mod) {
  const std::uint64_t colour_mod =
      std::uint64_t{255} << 48 | std::uint64_t{mod.r} << 32 | std::uint64_t{mod.g} << 16 | mod.b;
  int x = 0;
#if defined(__SSE2__)
  // Four pixels at a time, a channel to each 16-bit lane.
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255),
                alpha_mod = _mm_set1_epi16(mod.a), one = _mm_set1_epi16(1),
                colours = _mm_set1_epi64x(static_cast<long long>(colour_mod)),
                rgb_only = _mm_set1_epi32(0x00FF'FFFF);
  auto div = [one](__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  auto blend2 = [&](const std::uint64_t* s2, const std::uint64_t* a2, __m128i under) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s2));
    if constexpr (kColour) s = div(_mm_mullo_epi16(s, colours));
    __m128i a =
        div(_mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a2)), alpha_mod));
    return _mm_add_epi16(div(_mm_mullo_epi16(s, a)),
                         div(_mm_mullo_epi16(under, _mm_sub_epi16(full, a))));
  };
  for (; x + 4 <= n; x += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    __m128i r = _mm_packus_epi16(blend2(rgb + x, alpha + x, _mm_unpacklo_epi8(d, zero)),
                                 blend2(rgb + x + 2, alpha + x + 2, _mm_unpackhi_epi8(d, zero)));
    if constexpr (!kArgbOut) r = _mm_and_si128(r, rgb_only);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
  }
#endif
  for (; x < n; ++x) {
    std::uint64_t s = rgb[x];
    if constexpr (kColour) {
      s = spread_mul(s, colour_mod);
    }
    std::uint32_t a = div255(static_cast<std::uint32_t>(alpha[x] & 0xFF) * mod.a);
    Uint32 p = pack(div255x4(s * a) + div255x4(spread(out[x]) * (255 - a)));
    out[x] = kArgbOut ? p : p & 0x00FF'FFFF;
  }
}

template <bool kArgbOut, bool kColour>
void blend_rows(const BlendSource& src, const std::uint64_t* rgb, const std::uint64_t* alpha,
                const auto& spans, Uint8* out, int pitch, int sx, int sy, int w, int h,
                SDL_Color mod) {
  for (int row = 0; row < h; ++row) {
    auto* line = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(row) * pitch);
    const std::size_t at = static_cast<std::size_t>(sy + row) * static_cast<std::size_t>(src.w());
    const auto& span = spans[static_cast<std::size_t>(sy + row)];
    int first = std::clamp(span.first - sx, 0, w), end = std::clamp(span.end - sx, first, w);
    // Blending a wholly transparent pixel changes nothing, so the span is widened to whole
    // groups of four where the row allows.
    if (end > first) {
      int wide = std::min(w, (end - first + 3) / 4 * 4);
      first = std::min(first, w - wide);
      end = first + wide;
    }
    // Where the source is wholly transparent the output keeps its colour; SDL still writes
    // the unused byte of an XRGB8888 output.
    if constexpr (!kArgbOut) {
      for (int x = 0; x < first; ++x) line[x] &= 0x00FF'FFFF;
      for (int x = end; x < w; ++x) line[x] &= 0x00FF'FFFF;
    }
    std::size_t from = at + static_cast<std::size_t>(sx + first);
    blend_row<kArgbOut, kColour>(rgb + from, alpha + from, line + first, end - first, mod);
  }
}

}  // namespace

BlendSource::BlendSource(const Uint32* argb, int w, int h, int pitch)
    : w_(w), h_(h), spans_(static_cast<std::size_t>(h)) {
  rgb_.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  alpha_.reserve(rgb_.capacity());
  for (int y = 0; y < h; ++y) {
    const Uint32* row = argb + static_cast<std::ptrdiff_t>(y) * pitch;
    Span& span = spans_[static_cast<std::size_t>(y)];
    span.first = w;
    for (int x = 0; x < w; ++x) {
      rgb_.push_back(spread(row[x] | 0xFF00'0000));
      alpha_.push_back(spread(row[x] >> 24) * 0x0001'0001'0001'0001ull);
      if (row[x] >> 24) {
        span.first = std::min(span.first, x);
        span.end = x + 1;
      }
    }
    if (span.end == 0) span.first = 0;
  }
}

namespace {

enum class Fit { Sdl, Outside, Inside };
// The part of a copy of a w x h picture to dst that lands on output, as SDL's software renderer
// places it (whole pixels of the place cut towards zero, then cut to the viewport and the clip
// rectangle as SDL_BlitSurface cuts); Sdl where the renderer would not copy it unscaled onto
// output. Flushes what the renderer has queued when something lands.
struct Cut {
  Uint8* out = nullptr;  // the first pixel of the output drawn on
  int sx = 0, sy = 0, w = 0, h = 0;
};
Fit place_copy(SDL_Renderer* renderer, SDL_Surface* output, int w, int h, const SDL_FRect& dst,
               Cut& cut) {
  if (SDL_MUSTLOCK(output) || SDL_GetRenderTarget(renderer)) return Fit::Sdl;
  float scale_x = 0, scale_y = 0;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  if (scale_x != 1 || scale_y != 1) return Fit::Sdl;
  SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
              static_cast<int>(dst.h)};
  if (to.w != w || to.h != h) return Fit::Sdl;  // scaled
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  const SDL_FRect view_size{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
  if (!SDL_HasIntersectionF(&dst, &view_size)) return Fit::Outside;
  // What is queued lands first, in the order drawn.
  SDL_RenderFlush(renderer);
  to.x += view.x;
  to.y += view.y;
  SDL_Rect clip = view;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer, &c);
    c.x += view.x;
    c.y += view.y;
    if (!SDL_IntersectRect(&view, &c, &clip)) return Fit::Outside;
  }
  const SDL_Rect whole{0, 0, output->w, output->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return Fit::Outside;
  cut = {nullptr, 0, 0, w, h};
  if (int d = clip.x - to.x; d > 0) {
    cut.w -= d;
    to.x += d;
    cut.sx += d;
  }
  if (int d = to.x + cut.w - clip.x - clip.w; d > 0) cut.w -= d;
  if (int d = clip.y - to.y; d > 0) {
    cut.h -= d;
    to.y += d;
    cut.sy += d;
  }
  if (int d = to.y + cut.h - clip.y - clip.h; d > 0) cut.h -= d;
  if (cut.w <= 0 || cut.h <= 0) return Fit::Outside;
  cut.out = static_cast<Uint8*>(output->pixels) +
            static_cast<std::ptrdiff_t>(to.y) * output->pitch +
            static_cast<std::ptrdiff_t>(to.x) * 4;
  return Fit::Inside;
}

}  // namespace

bool blend_copy(SDL_Renderer* renderer, SDL_Surface* output, const BlendSource& src,
                const SDL_FRect& dst, SDL_Color mod) {
  const bool colour = (mod.r & mod.g & mod.b) != 0xFF;
  // Unmodulated, SDL blends with another routine (which rounds otherwise).
  if (!colour && mod.a == 0xFF) return false;
  const Uint32 format = output->format->format;
  const bool argb = format == SDL_PIXELFORMAT_ARGB8888;
  if (!argb && format != SDL_PIXELFORMAT_RGB888) return false;
  Cut cut;
  Fit fit = place_copy(renderer, output, src.w(), src.h(), dst, cut);
  if (fit != Fit::Inside) return fit == Fit::Outside;
  Uint8* out = cut.out;
  const int sx = cut.sx, sy = cut.sy, w = cut.w, h = cut.h;
  const auto* rgb = src.rgb_.data();
  const auto* alpha = src.alpha_.data();
  if (argb && colour)
    blend_rows<true, true>(src, rgb, alpha, src.spans_, out, output->pitch, sx, sy, w, h, mod);
  else if (argb)
    blend_rows<true, false>(src, rgb, alpha, src.spans_, out, output->pitch, sx, sy, w, h, mod);
  else if (colour)
    blend_rows<false, true>(src, rgb, alpha, src.spans_, out, output->pitch, sx, sy, w, h, mod);
  else
    blend_rows<false, false>(src, rgb, alpha, src.spans_, out, output->pitch, sx, sy, w, h, mod);
  return true;
}

bool copy_opaque(SDL_Renderer* renderer, SDL_Surface* output, const Uint32* argb, int pitch, int w,
                 int h, const SDL_FRect& dst) {
  // Onto ARGB8888 SDL copies the rows as they are, as fast as this would.
  if (output->format->format != SDL_PIXELFORMAT_RGB888) return false;
  Cut cut;
  Fit fit = place_copy(renderer, output, w, h, dst, cut);
  if (fit != Fit::Inside) return fit == Fit::Outside;
  // SDL's copy from ARGB8888 to XRGB8888 keeps the colour and writes 0 in the unused byte.
  for (int row = 0; row < cut.h; ++row) {
    const Uint32* from = argb + static_cast<std::ptrdiff_t>(cut.sy + row) * pitch + cut.sx;
    auto* to =
        reinterpret_cast<Uint32*>(cut.out + static_cast<std::ptrdiff_t>(row) * output->pitch);
    int x = 0;
#if defined(__SSE2__)
    const __m128i rgb_only = _mm_set1_epi32(0x00FF'FFFF);
    for (; x + 4 <= cut.w; x += 4)
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(to + x),
          _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), rgb_only));
#endif
    for (; x < cut.w; ++x) to[x] = from[x] & 0x00FF'FFFF;
  }
  return true;
}

namespace {

// SDL blends an unmodulated ARGB8888 picture onto an output of the same colour masks with its
// MMX blitter: a wholly transparent pixel is skipped, an opaque one copied as it is (its alpha
// byte too, even onto XRGB8888), any other blended as (s * a >> 8) + (d * (255 - a) >> 8) on
// each channel, the alpha's own with s's alpha taken times 255, saturated to 255.
Uint32 blend_full_pixel(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    Uint32 by = shift == 24 ? 255 : a;
    Uint32 v = ((s >> shift & 0xFF) * by >> 8) + ((d >> shift & 0xFF) * (255 - a) >> 8);
    out |= std::min<Uint32>(v, 255) << shift;
  }
  return out;
}

void blend_full_row(const Uint32* from, Uint32* to, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(-0x0100'0000),
                alpha_lane = _mm_set1_epi64x(0x00FF'0000'0000'0000ll), low = _mm_set1_epi16(0xFF);
  auto blend2 = [&](__m128i s, __m128i d) {
    // Each pixel's alpha in its four lanes: times 255 on the alpha's own lane, 255 - a under.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, alpha_lane)), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, low)), 8));
  };
  for (; x + 4 <= n; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i alpha = _mm_and_si128(s, full);
    __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, full);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // nothing to blend
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
    __m128i r = _mm_packus_epi16(blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                 blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    r = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, r));
    r = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), r);
  }
#endif
  for (; x < n; ++x) to[x] = blend_full_pixel(from[x], to[x]);
}

}  // namespace

bool blend_full(SDL_Renderer* renderer, SDL_Surface* output, const Uint32* argb, int pitch, int w,
                int h, const SDL_FRect& dst) {
  const Uint32 format = output->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  Cut cut;
  Fit fit = place_copy(renderer, output, w, h, dst, cut);
  if (fit != Fit::Inside) return fit == Fit::Outside;
  for (int row = 0; row < cut.h; ++row)
    blend_full_row(
        argb + static_cast<std::ptrdiff_t>(cut.sy + row) * pitch + cut.sx,
        reinterpret_cast<Uint32*>(cut.out + static_cast<std::ptrdiff_t>(row) * output->pitch),
        cut.w);
  return true;
}

namespace {

// A small generator of its own: the probe is the same on every machine.
struct Scramble {
  std::uint32_t state = 0x9E37'79B9u;
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
};

struct ProbeCanvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  ProbeCanvas(int w, int h, Uint32 format) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ProbeCanvas(const ProbeCanvas&) = delete;
  ProbeCanvas& operator=(const ProbeCanvas&) = delete;
  ~ProbeCanvas() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void fill(const std::vector<Uint32>& pixels) {
    for (int y = 0; y < surface->h; ++y)
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface->w, surface->w,
                  reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch));
  }
  bool same_bytes(const ProbeCanvas& o, std::string& where) const {
    const auto row_bytes = static_cast<std::size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
      const Uint8* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const Uint8* b = static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch;
      auto d = std::mismatch(a, a + row_bytes, b);
      if (d.first != a + row_bytes) {
        where = "byte " + std::to_string(d.first - a) + " of row " + std::to_string(y) + ": SDL " +
                std::to_string(*d.first) + ", here " + std::to_string(*d.second);
        return false;
      }
    }
    return true;
  }
};

}  // namespace

bool blend_copy_matches_sdl(Uint32 format, std::string& why) {
  constexpr int kW = 40, kH = 32, kSrc = 16;  // 256 source pixels: every alpha once
  if (SDL_BYTESPERPIXEL(format) != 4) {
    why = "not drawn by hand on " + std::string(SDL_GetPixelFormatName(format));
    return false;
  }
  ProbeCanvas by_sdl(kW, kH, format), by_hand(kW, kH, format);
  if (!by_sdl.renderer || !by_hand.renderer) {
    why = std::string("no probe canvas: ") + SDL_GetError();
    return false;
  }
  Scramble random;
  std::vector<Uint32> pixels(kSrc * kSrc);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<Uint32>(i) << 24 | (random.next() & 0x00FF'FFFF);
  SDL_Texture* texture = SDL_CreateTexture(by_sdl.renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kSrc, kSrc);
  if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), kSrc * 4) != 0) {
    why = std::string("no probe texture: ") + SDL_GetError();
    if (texture) SDL_DestroyTexture(texture);
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const BlendSource source(pixels.data(), kSrc, kSrc, kSrc);
  struct Case {
    SDL_Color mod;
    float x, y;
    SDL_Rect clip;  // empty: none
  };
  const Case cases[] = {
      {{255, 255, 255, 128}, 3, 4, {}},
      {{255, 255, 255, 1}, -5, 20, {}},
      {{255, 255, 255, 254}, 30.7f, -6.2f, {}},
      {{200, 90, 255, 255}, 10, 8, {}},
      {{17, 255, 240, 77}, 12.5f, 9.5f, {14, 10, 9, 30}},
      {{255, 255, 255, 200}, -3.9f, 2, {0, 5, 20, 20}},
  };
  std::vector<Uint32> under(kW * kH);
  bool same = true;
  for (const Case& c : cases) {
    for (Uint32& p : under) p = random.next();
    by_sdl.fill(under);
    by_hand.fill(under);
    for (ProbeCanvas* canvas : {&by_sdl, &by_hand})
      SDL_RenderSetClipRect(canvas->renderer, SDL_RectEmpty(&c.clip) ? nullptr : &c.clip);
    const SDL_FRect dst{c.x, c.y, kSrc, kSrc};
    SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(texture, c.mod.a);
    SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
    SDL_RenderFlush(by_sdl.renderer);
    std::string where;
    if (!blend_copy(by_hand.renderer, by_hand.surface, source, dst, c.mod)) {
      why = "not drawn by hand";
      same = false;
    } else if (!by_sdl.same_bytes(by_hand, where)) {
      why = "modulation " + std::to_string(c.mod.r) + "," + std::to_string(c.mod.g) + "," +
            std::to_string(c.mod.b) + "," + std::to_string(c.mod.a) + ": " + where;
      same = false;
    }
    if (!same) break;
  }
  // And the same pixels at full alpha.
  if (same) {
    for (Uint32& p : under) p = random.next();
    by_sdl.fill(under);
    by_hand.fill(under);
    const SDL_FRect dst{21.5f, 12, kSrc, kSrc};  // whole: every alpha drawn
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderSetClipRect(by_sdl.renderer, nullptr);
    SDL_RenderSetClipRect(by_hand.renderer, nullptr);
    SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
    SDL_RenderFlush(by_sdl.renderer);
    std::string where;
    if (!blend_full(by_hand.renderer, by_hand.surface, pixels.data(), kSrc, kSrc, kSrc, dst) ||
        !by_sdl.same_bytes(by_hand, where)) {
      why = "a blend at full alpha: " + where;
      same = false;
    }
  }
  // And an opaque copy, where it is drawn by hand.
  if (same && format == SDL_PIXELFORMAT_RGB888) {
    for (Uint32& p : under) p = random.next();
    by_sdl.fill(under);
    by_hand.fill(under);
    const SDL_FRect dst{-3, 21, kSrc, kSrc};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopyF(by_sdl.renderer, texture, nullptr, &dst);
    SDL_RenderFlush(by_sdl.renderer);
    std::string where;
    if (!copy_opaque(by_hand.renderer, by_hand.surface, pixels.data(), kSrc, kSrc, kSrc, dst) ||
        !by_sdl.same_bytes(by_hand, where)) {
      why = "an opaque copy: " + where;
      same = false;
    }
  }
  SDL_DestroyTexture(texture);
  return same;
}

}  // namespace eng::sdl
