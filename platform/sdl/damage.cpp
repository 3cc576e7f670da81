#include "platform/sdl/damage.h"

#include <algorithm>

namespace eng::sdl {

namespace {

long area(const SDL_Rect& r) {
  return long(r.w) * r.h;
}

SDL_Rect bounding_box(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Joins pairs of rectangles into their bounding box while it covers at most slack pixels
// more than the two (overlapping ones always).
void join_close(std::vector<SDL_Rect>& rects, long slack) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        SDL_Rect box = bounding_box(rects[i], rects[j]);
        if (!SDL_HasIntersection(&rects[i], &rects[j]) &&
            area(box) > area(rects[i]) + area(rects[j]) + slack)
          continue;
        rects[i] = box;
        rects[j] = rects.back();
        rects.pop_back();
        joined = true;
        j = i;  // the grown one may reach those seen before
      }
    }
  }
}

}  // namespace

void DamageGrid::reset(int width, int height) {
  width_ = width;
  height_ = height;
  cols_ = (width + kTile - 1) / kTile;
  rows_ = (height + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(cols_ * rows_), 0);
}

void DamageGrid::mark(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  if (r.x >= width_ || r.y >= height_ || r.x + r.w <= 0 || r.y + r.h <= 0) return;
  int x0 = std::max(0, r.x / kTile), x1 = std::min(cols_ - 1, (r.x + r.w - 1) / kTile);
  int y0 = std::max(0, r.y / kTile), y1 = std::min(rows_ - 1, (r.y + r.h - 1) / kTile);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) tiles_[static_cast<std::size_t>(y * cols_ + x)] = 1;
}

void DamageGrid::rects(std::vector<SDL_Rect>& out, long slack) const {
  out.clear();
  const SDL_Rect screen{0, 0, width_, height_};
  // First the runs of each row, a run joined to the one above it when both span the same
  // columns.
  std::size_t above = 0;  // the first rectangle reaching the row above
  for (int y = 0; y < rows_; ++y) {
    std::size_t here = out.size();
    for (int x = 0; x < cols_;) {
      if (!marked(x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < cols_ && marked(end, y)) ++end;
      SDL_Rect r{x * kTile, y * kTile, (end - x) * kTile, kTile};
      SDL_IntersectRect(&r, &screen, &r);
      bool joined = false;
      for (std::size_t i = above; i < here && !joined; ++i) {
        SDL_Rect& u = out[i];
        if (u.x == r.x && u.w == r.w && u.y + u.h == r.y) {
          u.h += r.h;
          // It reaches this row now: keep it among the row's rectangles.
          std::swap(u, out[here - 1]);
          --here;
          joined = true;
        }
      }
      if (!joined) out.push_back(r);
      x = end;
    }
    above = here;
  }
  join_close(out, slack);
}

}  // namespace eng::sdl
