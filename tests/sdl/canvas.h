// An off-screen canvas for painter tests: SDL's software renderer over a surface whose pixels
// the test reads back.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl_support {

struct Canvas {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  // ARGB8888 as the off-screen renderer draws; a window's surface is mostly RGB888.
  Canvas(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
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

}  // namespace sdl_support
