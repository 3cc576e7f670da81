// A blended copy of a picture with a faded alpha (the sparks of a firework), drawn by hand on
// the software renderer's output, byte for byte what SDL's renderer draws. SDL sends such a
// copy (a colour or alpha modulation with blending) through its generic per-pixel blitter,
// which spends most of a firework frame; this one skips the wholly transparent ends of each
// row and does the same arithmetic on all four channels, and on four pixels, at once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng::sdl {

// A picture's pixels (ARGB8888) kept for blend_copy.
class BlendSource {
 public:
  // The pixels of a picture of w x h, rows pitch pixels apart.
  BlendSource(const Uint32* argb, int w, int h, int pitch);
  int w() const { return w_; }
  int h() const { return h_; }

 private:
  friend bool blend_copy(SDL_Renderer*, SDL_Surface*, const BlendSource&, const SDL_FRect&,
                         SDL_Color);
  struct Span {
    int first = 0, end = 0;  // the pixels of a row that are not wholly transparent
  };
  int w_ = 0, h_ = 0;
  // Each pixel's channels 16 bits apart (0x00FF'00RR'00GG'00BB: its alpha taken as full),
  // and its alpha in each of the four fields.
  std::vector<std::uint64_t> rgb_;
  std::vector<std::uint64_t> alpha_;
  std::vector<Span> spans_;
};

// Draws src on output, the surface the software renderer draws on, as
// SDL_RenderCopyF(renderer, texture, nullptr, &dst) does for a texture of these pixels in
// SDL_BLENDMODE_BLEND with the colour modulation mod.r, g, b and the alpha modulation mod.a,
// after what the renderer has queued, within its viewport and clip rectangle. False, having
// drawn nothing, where SDL would not take its generic blitter or this cannot match it (no
// modulation, another pixel format, a render target, a scale, a size other than the
// picture's): the caller then draws with SDL.
bool blend_copy(SDL_Renderer* renderer, SDL_Surface* output, const BlendSource& src,
                const SDL_FRect& dst, SDL_Color mod);

// Copies a picture of w x h ARGB8888 pixels (rows pitch pixels apart) unblended and
// unmodulated on an XRGB8888 output as SDL_RenderCopyF does in SDL_BLENDMODE_NONE; false,
// having drawn nothing, where this cannot match it: the caller then draws with SDL.
bool copy_opaque(SDL_Renderer* renderer, SDL_Surface* output, const Uint32* argb, int pitch, int w,
                 int h, const SDL_FRect& dst);

// Blends a picture of w x h ARGB8888 pixels (rows pitch pixels apart) with its own alpha,
// unmodulated, on an (A)RGB8888 output as SDL_RenderCopyF does in SDL_BLENDMODE_BLEND (the
// pictures under a firework's sparks); false, having drawn nothing, where this cannot match
// it: the caller then draws with SDL.
bool blend_full(SDL_Renderer* renderer, SDL_Surface* output, const Uint32* argb, int pitch, int w,
                int h, const SDL_FRect& dst);

// Whether blend_copy (and copy_opaque, blend_full) give SDL's bytes on outputs of that pixel
// format: random pixels of every alpha under a few modulations, at places partly outside the output
// and within clip rectangles, drawn both ways and compared; why tells the first difference.
// Another SDL version may round otherwise.
bool blend_copy_matches_sdl(Uint32 format, std::string& why);

}  // namespace eng::sdl
