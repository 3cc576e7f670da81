// The damaged area of a partial repaint: a grid of tiles of the output, marked where what is
// drawn changed, turned into a few rectangles to repaint.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {

class DamageGrid {
 public:
  // The width and height of a tile in pixels.
  static constexpr int kTile = 16;

  // Covers an output of that size, nothing marked.
  void reset(int width, int height);
  // Marks the tiles a rectangle touches (the part of it on the output).
  void mark(const SDL_Rect& r);
  bool marked(int col, int row) const {
    return tiles_[static_cast<std::size_t>(row * cols_ + col)] != 0;
  }
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  // The marked tiles as rectangles of the output (clipped to it), each marked tile inside one
  // of them, no two overlapping. Every rectangle repainted costs a pass over the draw list and
  // a blit of each thing under it, so rectangles are joined into their bounding box while that
  // covers at most slack pixels more than the two did (overlapping ones always).
  void rects(std::vector<SDL_Rect>& out, long slack) const;

 private:
  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  std::vector<std::uint8_t> tiles_;
};

}  // namespace eng::sdl
