// Turns SDL's mouse, touch and key events into the engine's input of a frame: the primary
// button is the left mouse button or the first finger down, the pointer follows it, screen
// points are pixels with the origin at the bottom-left corner. A drag with the left mouse
// button is also a touch. Mouse events that SDL makes up from touches, and touches it makes up
// from the mouse, are dropped, so a tap counts once. Escape and the Android back key release
// "escape"; typed text, Backspace and Return go to a text field.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input.h"

namespace eng::sdl {

// Window pixels (origin top-left) to screen points (origin bottom-left).
Vec2 window_to_screen(float x, float y, int height);
// A finger's place (0..1 across the window, from the top-left) to screen points.
Vec2 finger_to_screen(float x, float y, int width, int height);
bool is_back_key(const SDL_KeyboardEvent& key);

class InputMap {
 public:
  // The size of the screen in pixels, and pixels per window coordinate (above 1 on high
  // density screens).
  void set_screen(int width, int height, float scale) {
    width_ = width;
    height_ = height;
    scale_ = scale;
  }
  // Takes an event; true when it was input.
  bool handle(const SDL_Event& e);
  // The input of the frame that starts now. A press and a release that came between two
  // frames go to two frames, so that the game sees both.
  void take(Input& input);

 private:
  struct Finger {
    SDL_FingerID sdl_id;
    int id;
    Vec2 at;
    TouchPhase phase;
    bool ends_next = false;  // lifted before its beginning was taken
  };
  void press(Vec2 at);
  void release(Vec2 at);
  void move(Finger& f, Vec2 at);
  void lift(Finger& f, Vec2 at);
  Finger* find(SDL_FingerID id);
  int free_id() const;

  int width_ = 800, height_ = 480;
  float scale_ = 1;
  Input next_;
  bool release_next_ = false;
  std::vector<Finger> fingers_;
  bool primary_down_ = false;
  SDL_FingerID primary_ = 0;
  bool primary_is_finger_ = false;
};

}  // namespace eng::sdl
