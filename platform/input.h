// Input as sampled at the start of a frame. Screen points are pixels with the origin at the
// bottom-left corner; the primary button is mouse button 0 or the first touch.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels
  bool operator==(const Touch&) const = default;
};

enum class Key { Escape, Backspace, Return };

// What a phone tells an app about its life: it goes to the background, comes back to the
// foreground, or memory is low.
enum class AppEvent { Background, Foreground, LowMemory };
// The names scripts give them: background, foreground, low_memory.
const char* to_string(AppEvent event);

struct Input {
  Vec2 pointer;              // screen pixels
  bool button_down = false;  // primary button went down in this frame
  bool button_up = false;    // primary button went up in this frame
  bool button_held = false;  // primary button is down now
  std::vector<Touch> touches;
  bool escape_released = false;
  // Typing, while the game has asked for text input: the text typed in this frame (UTF-8, as
  // the system's input method composed it) and the editing keys pressed (a held key repeats).
  std::string text;
  int backspaces = 0;
  bool return_pressed = false;
  std::vector<AppEvent> app_events;  // in the order they came

  bool get_mouse_button_down(int button) const { return button == 0 && button_down; }
  bool get_mouse_button_up(int button) const { return button == 0 && button_up; }
  bool get_mouse_button(int button) const { return button == 0 && button_held; }
  bool get_key_up(Key key) const { return key == Key::Escape && escape_released; }

  // After a frame has taken this input: what happens in one frame only does not carry over,
  // the pointer and the held button do.
  void end_frame() {
    button_down = button_up = false;
    touches.clear();
    escape_released = false;
    text.clear();
    backspaces = 0;
    return_pressed = false;
    app_events.clear();
  }
  bool operator==(const Input&) const = default;
};

}  // namespace eng
