/*
 * Copies finished pixels out of the output and back into it, with a record of what they show.
 * start notes the items, language, size and format, save copies pixels in and marks whole tiles in
 * saved_, and restore copies them out where covers has found the tiles marked. holds tells whether
 * the copy still fits a list, once move_places has renumbered the items for others that came or
 * went. places_ and items_ run in parallel, and empty items_ means that nothing is kept.
 */
#include "platform/sdl/backdrop.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {

bool Backdrop::direct(SDL_Renderer* renderer, const SDL_Surface* output) {
  // The copies move whole Uint32 pixels and never lock the surface, hence the first tests.
  if (!output || SDL_MUSTLOCK(output) || output->format->BytesPerPixel != 4 ||
      SDL_GetRenderTarget(renderer))
    return false;
  float scale_x = 0, scale_y = 0;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  return scale_x == 1 && scale_y == 1 && view.x == 0 && view.y == 0 && view.w == output->w &&
         view.h == output->h;
}

bool Backdrop::holds(const DrawList& list, LangCode lang, const SDL_Surface* output) const {
  if (items_.empty() || !output || output->w != w_ || output->h != h_ ||
      output->format->format != format_ || lang != lang_ || !(list.background == background_))
    return false;
  // Only the kept items are compared, so the others may change freely. A place past the end of a
  // shortened list counts as a change.
  for (std::size_t k = 0; k < items_.size(); ++k)
    if (places_[k] >= list.items.size() || !(list.items[places_[k]] == items_[k])) return false;
  return true;
}

void Backdrop::start(const DrawList& list, const std::vector<char>& still, LangCode lang,
                     const SDL_Surface* output) {
  places_.clear();
  items_.clear();
  member_.assign(list.items.size(), 0);
  for (std::size_t i = 0; i < list.items.size() && i < still.size(); ++i) {
    if (!still[i]) continue;
    places_.push_back(i);
    items_.push_back(list.items[i]);
    member_[i] = 1;
  }
  background_ = list.background;
  lang_.assign(lang);
  w_ = output->w;
  h_ = output->h;
  format_ = output->format->format;
  // Old pixels may remain here; covers reports a tile only once save has marked it.
  pixels_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
  saved_.reset(w_, h_);
}

// With from 5 and by -2 the items at 3 and 4 are gone: a kept place 7 becomes 5, while a kept
// place 3 or 4 drops the whole backdrop.
void Backdrop::move_places(std::size_t from, std::ptrdiff_t by) {
  if (by == 0 || places_.empty()) return;
  // An item left where the moved ones now are would no longer lie below them.
  for (std::size_t place : places_)
    if (by < 0 && place < from &&
        static_cast<std::ptrdiff_t>(place) >= static_cast<std::ptrdiff_t>(from) + by) {
      places_.clear();
      items_.clear();
      member_.clear();
      return;
    }
  member_.clear();
  for (std::size_t& place : places_) {
    if (place >= from) place = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(place) + by);
    if (place >= member_.size()) member_.resize(place + 1, 0);
    member_[place] = 1;
  }
}

bool Backdrop::covers(const SDL_Rect& r) const {
  if (items_.empty() || r.w <= 0 || r.h <= 0) return false;
  constexpr int kTile = DamageGrid::kTile;
  // The last pixel, not the one past it, picks the last tile, so a rectangle ending on a tile's
  // edge does not ask for the next.
  for (int row = r.y / kTile; row <= (r.y + r.h - 1) / kTile; ++row)
    for (int col = r.x / kTile; col <= (r.x + r.w - 1) / kTile; ++col)
      if (col < 0 || row < 0 || col >= saved_.cols() || row >= saved_.rows() ||
          !saved_.marked(col, row))
        return false;
  return true;
}

namespace {

// The part of r on an output of w x h.
SDL_Rect on_output(const SDL_Rect& r, int w, int h) {
  const SDL_Rect whole{0, 0, w, h};
  SDL_Rect cut{0, 0, 0, 0};
  if (!SDL_IntersectRect(&r, &whole, &cut)) return {0, 0, 0, 0};
  return cut;
}

}  // namespace

void Backdrop::save(SDL_Renderer* renderer, const SDL_Surface* output, const SDL_Rect& r) {
  if (items_.empty()) return;
  SDL_Rect cut = on_output(r, w_, h_);
  if (cut.w == 0) return;
  // Queued drawing must reach the surface before its pixels are read.
  SDL_RenderFlush(renderer);
  for (int y = cut.y; y < cut.y + cut.h; ++y)
    std::memcpy(&pixels_[static_cast<std::size_t>(y) * w_ + cut.x],
                static_cast<const Uint8*>(output->pixels) + std::ptrdiff_t(y) * output->pitch +
                    std::ptrdiff_t(cut.x) * 4,
                static_cast<std::size_t>(cut.w) * 4);
  // Only whole tiles count as kept: a tile cut by r is kept where r reaches the output's edge.
  constexpr int kTile = DamageGrid::kTile;
  // Starts round up and ends round down: were kTile 32, a cut from 10 to 100 would mark tiles 1
  // and 2, pixels 32 to 95.
  int x0 = (cut.x + kTile - 1) / kTile, y0 = (cut.y + kTile - 1) / kTile;
  int x1 = cut.x + cut.w == w_ ? saved_.cols() : (cut.x + cut.w) / kTile;
  int y1 = cut.y + cut.h == h_ ? saved_.rows() : (cut.y + cut.h) / kTile;
  if (x1 > x0 && y1 > y0)
    saved_.mark({x0 * kTile, y0 * kTile, (x1 - x0) * kTile, (y1 - y0) * kTile});
}

// Does not look at saved_, so covers must have said yes for r first.
void Backdrop::restore(SDL_Renderer* renderer, SDL_Surface* output, const SDL_Rect& r) const {
  SDL_Rect cut = on_output(r, w_, h_);
  if (cut.w == 0) return;
  SDL_RenderFlush(renderer);
  for (int y = cut.y; y < cut.y + cut.h; ++y)
    std::memcpy(static_cast<Uint8*>(output->pixels) + std::ptrdiff_t(y) * output->pitch +
                    std::ptrdiff_t(cut.x) * 4,
                &pixels_[static_cast<std::size_t>(y) * w_ + cut.x],
                static_cast<std::size_t>(cut.w) * 4);
}

void Backdrop::clear() {
  places_.clear();
  items_.clear();
  member_.clear();
  // Swapping with an empty vector frees the memory, which clearing would keep, and brings bytes()
  // to 0.
  std::vector<Uint32>().swap(pixels_);
  saved_.reset(0, 0);
}

}  // namespace eng::sdl
