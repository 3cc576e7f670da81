#include "platform/sdl/input_map.h"

#include <algorithm>
#include <limits>

namespace eng::sdl {

namespace {
// The touch a held left mouse button makes; no device numbers its fingers so.
constexpr SDL_FingerID kMouseFinger = std::numeric_limits<SDL_FingerID>::min();
}  // namespace

Vec2 window_to_screen(float x, float y, int height) {
  return {x, static_cast<float>(height) - y};
}

Vec2 finger_to_screen(float x, float y, int width, int height) {
  return {x * static_cast<float>(width), (1 - y) * static_cast<float>(height)};
}

bool is_back_key(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
         key.keysym.scancode == SDL_SCANCODE_AC_BACK || key.keysym.sym == SDLK_AC_BACK;
}

void InputMap::press(Vec2 at) {
  next_.pointer = at;
  if (next_.button_down) return;
  next_.button_down = next_.button_held = true;
  primary_down_ = true;
}

void InputMap::release(Vec2 at) {
  primary_down_ = false;
  if (next_.button_down) {
    // Pressed and released since the last frame: the release goes to the frame after.
    release_next_ = true;
    return;
  }
  next_.pointer = at;
  next_.button_up = true;
  next_.button_held = false;
}

InputMap::Finger* InputMap::find(SDL_FingerID id) {
  for (Finger& f : fingers_)
    if (f.sdl_id == id) return &f;
  return nullptr;
}

void InputMap::move(Finger& f, Vec2 at) {
  f.at = at;
  if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
}

void InputMap::lift(Finger& f, Vec2 at) {
  f.at = at;
  if (f.phase == TouchPhase::Began)
    f.ends_next = true;
  else
    f.phase = TouchPhase::Ended;
}

int InputMap::free_id() const {
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(),
                     [id](const Finger& f) { return f.id == id; }))
      return id;
}

bool InputMap::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      if (!primary_is_finger_ || !primary_down_) {
        next_.pointer = window_to_screen(e.motion.x * scale_, e.motion.y * scale_, height_);
        if (Finger* m = find(kMouseFinger)) move(*m, next_.pointer);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      Vec2 at = window_to_screen(e.button.x * scale_, e.button.y * scale_, height_);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (primary_down_) return true;
        primary_is_finger_ = false;
        press(at);
        // A drag with the mouse is also a touch, so that a finger's strokes can be drawn
        // with the mouse too; a phone's real touches come as fingers.
        if (!find(kMouseFinger))
          fingers_.push_back({kMouseFinger, free_id(), at, TouchPhase::Began});
      } else if (primary_down_ && !primary_is_finger_) {
        release(at);
        if (Finger* m = find(kMouseFinger)) lift(*m, at);
      }
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers that SDL makes up from a mouse (Android does by default) are the mouse.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      Vec2 at = finger_to_screen(e.tfinger.x, e.tfinger.y, width_, height_);
      Finger* f = find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (f) return true;
        fingers_.push_back({e.tfinger.fingerId, free_id(), at, TouchPhase::Began});
        if (!primary_down_) {
          primary_is_finger_ = true;
          primary_ = e.tfinger.fingerId;
          press(at);
        }
        return true;
      }
      if (!f) return true;
      bool primary = primary_is_finger_ && primary_down_ && primary_ == f->sdl_id;
      if (e.type == SDL_FINGERMOTION) {
        move(*f, at);
        if (primary) next_.pointer = at;
      } else {
        lift(*f, at);
        if (primary) release(at);
      }
      return true;
    }
    case SDL_KEYUP:
      if (!is_back_key(e.key)) return false;
      next_.escape_released = true;
      return true;
    case SDL_KEYDOWN:
      // The editing keys of a text field; a held key's repeats count as presses.
      if (e.key.keysym.sym == SDLK_BACKSPACE) {
        ++next_.backspaces;
      } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
        next_.return_pressed = true;
      } else {
        return false;
      }
      return true;
    case SDL_TEXTINPUT:
      // Arrives only while text input is on, composed by the input method where there is one.
      next_.text += e.text.text;
      return true;
    default:
      return false;
  }
}

void InputMap::take(Input& input) {
  input = next_;
  input.touches.clear();
  for (const Finger& f : fingers_) input.touches.push_back({f.id, f.phase, f.at});

  next_.end_frame();
  if (release_next_) {
    release_next_ = false;
    next_.button_up = true;
    next_.button_held = false;
  }
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    if (f.ends_next)
      f.phase = TouchPhase::Ended;
    else
      f.phase = TouchPhase::Stationary;
  }
}

}  // namespace eng::sdl
