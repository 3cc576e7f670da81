// The still part of a frame under what moves: while some items of the draw list stay as they
// are (a lesson's background, board, cards and texts under the sparks of a firework), the
// output as those items alone leave it is kept, tile by tile as partial repaints draw it, so
// that a damaged rectangle where they lie below everything else drawn there is copied back in
// one pass instead of cleared and drawn item by item again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/fonts.h"

namespace eng::sdl {

class Backdrop {
 public:
  // How many items the kept pixels hold (0: none), and whether the item at place i of the
  // list is one of them.
  std::size_t items() const { return items_.size(); }
  bool holds_item(std::size_t i) const { return i < member_.size() && member_[i]; }
  // Whether the kept pixels are those of its items, each at its place in list as it was,
  // drawn in lang on output as it is now (its size and pixel format).
  bool holds(const DrawList& list, LangCode lang, const SDL_Surface* output) const;
  // Starts keeping the output under the items of list at the places marked in still (nothing
  // else drawn): nothing is kept yet.
  void start(const DrawList& list, const std::vector<char>& still, LangCode lang,
             const SDL_Surface* output);
  // The items at places from on in the list drawn last are now by places further on (fewer
  // when negative): items before them came or went.
  void move_places(std::size_t from, std::ptrdiff_t by);
  // Whether every tile of r (a rectangle of whole tiles, cut at the output's edges) is kept.
  bool covers(const SDL_Rect& r) const;
  // Keeps r of the output, which shows its items there and nothing else;
  // copies r of the kept pixels onto the output. Both after what the renderer has queued.
  void save(SDL_Renderer* renderer, const SDL_Surface* output, const SDL_Rect& r);
  void restore(SDL_Renderer* renderer, SDL_Surface* output, const SDL_Rect& r) const;
  // Lets the kept pixels go.
  void clear();
  // The bytes kept (0 when none).
  std::size_t bytes() const { return pixels_.capacity() * sizeof(Uint32); }

  // Whether the renderer draws on output pixel for pixel (no render target, scale or
  // viewport), so that its pixels may be read and written directly.
  static bool direct(SDL_Renderer* renderer, const SDL_Surface* output);

 private:
  std::vector<std::size_t> places_;  // of its items in the list
  std::vector<DrawItem> items_;
  std::vector<char> member_;  // by place in the list
  Color background_{0, 0, 0, 1};
  std::string lang_;
  int w_ = 0, h_ = 0;
  Uint32 format_ = 0;
  std::vector<Uint32> pixels_;  // w_ x h_, as the output's own
  DamageGrid saved_;            // the tiles kept
};

}  // namespace eng::sdl
