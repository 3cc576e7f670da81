// How a player's actions set the input of the next frame, and a driver that plays them on an
// engine frame by frame. The scenario runner, the test harness and the soak test play through
// the driver, and the window's recorder checks against the same actions, so what an action
// does to a frame's input is said once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/script/scriptable.h"

namespace eng {

// The names scripts give the touch phases: began, moved, stationary, ended, canceled.
const char* phase_name(TouchPhase phase);
std::optional<TouchPhase> touch_phase(const std::string& name);

// What one action does to the input of the next frame, at a screen point: the pointer moves
// there and the primary button goes down, stays as it is, or goes up. A touch is the only
// touch of its frame, and the first touch is also the primary button.
namespace actions {
void press(Input& in, Vec2 screen);
void move(Input& in, Vec2 screen);
void release(Input& in, Vec2 screen);
void touch(Input& in, TouchPhase phase, Vec2 screen);
void key_escape(Input& in);
// The key goes up (escape) or is pressed (backspace, return) in the frame.
void key(Input& in, Key key);
void type_text(Input& in, const std::string& text);
void app_event(Input& in, AppEvent event);
}  // namespace actions

class InputDriver {
 public:
  InputDriver(Engine& engine, ScriptableBackend& backend) : engine_(engine), backend_(backend) {}

  // The input of the next frame; a test may set any of it by hand.
  Input input;
  // The real duration of a frame in seconds.
  double dt = 1.0 / 60.0;
  // Called before every frame (a runner's frame limit); it may throw to stop the run.
  std::function<void()> before_frame;

  // One frame with the input set so far; what belongs to that frame alone is cleared after.
  void frame() { frame(dt); }
  void frame(double seconds);
  void frames(long n);
  // Each runs one frame with the pointer at a world point of the main camera.
  void press(Vec2 world);
  void move(Vec2 world);
  void release(Vec2 world);
  void touch(TouchPhase phase, Vec2 world);
  // Presses in one frame and releases in the next, unless the game quit in the first.
  void tap(Vec2 world);
  // One frame in which the back key is released.
  void key_escape();
  // One frame in which that key goes up or is pressed.
  void key(Key key);
  // One frame in which that text is typed.
  void type_text(const std::string& text);
  // One frame in which the app hears that event of its life on a phone.
  void app_event(AppEvent event);
  // The pointer moves to the world point; no frame runs.
  void pointer_to(Vec2 world);
  Vec2 screen_point(Vec2 world) const;
  // The game asked to quit in a frame that ran here; frames and tap run no more frames then.
  bool quit() const { return quit_; }

 private:
  Engine& engine_;
  ScriptableBackend& backend_;
  bool quit_ = false;
};

}  // namespace eng
