/*
 * Turns player actions into the input of engine frames. The functions in actions only edit an
 * Input; most of the driver's methods convert a world point if they have one, apply the action to
 * the driver's own input and run a frame. Input set by hand between frames therefore goes into the
 * next frame together with the action that runs it.
 */
#include "platform/script/input_driver.h"

#include <array>
#include <utility>

namespace eng {

namespace {
constexpr std::array<std::pair<TouchPhase, const char*>, 5> kPhases = {{
    {TouchPhase::Began, "began"},
    {TouchPhase::Moved, "moved"},
    {TouchPhase::Stationary, "stationary"},
    {TouchPhase::Ended, "ended"},
    {TouchPhase::Canceled, "canceled"},
}};
}  // namespace

const char* phase_name(TouchPhase phase) {
  for (const auto& [p, name] : kPhases)
    if (p == phase) return name;
  return "";
}

std::optional<TouchPhase> touch_phase(const std::string& name) {
  for (const auto& [p, n] : kPhases)
    if (name == n) return p;
  return std::nullopt;
}

namespace actions {

void press(Input& in, Vec2 screen) {
  in.pointer = screen;
  in.button_down = in.button_held = true;
}

void move(Input& in, Vec2 screen) {
  in.pointer = screen;
}

void release(Input& in, Vec2 screen) {
  in.pointer = screen;
  // button_down is left alone, so a press and a release set before the same frame both show in it.
  in.button_up = true;
  in.button_held = false;
}

void touch(Input& in, TouchPhase phase, Vec2 screen) {
  if (phase == TouchPhase::Began)
    press(in, screen);
  else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
    release(in, screen);
  else
    move(in, screen);
  // Replaces the list, so of two touches set before one frame only the second remains.
  in.touches = {{0, phase, screen}};
}

void key_escape(Input& in) {
  in.escape_released = true;
}

void key(Input& in, Key key) {
  switch (key) {
    case Key::Escape:
      return key_escape(in);
    case Key::Backspace:
      ++in.backspaces;
      return;
    case Key::Return:
      in.return_pressed = true;
      return;
  }
}

void type_text(Input& in, const std::string& text) {
  in.text += text;
}

void app_event(Input& in, AppEvent event) {
  in.app_events.push_back(event);
}

}  // namespace actions

void InputDriver::frame(double seconds) {
  // Runs first: if it throws, the engine has not moved and the input is still whole.
  if (before_frame) before_frame();
  // Handed over before end_frame clears what belongs to one frame, or a press or typed text would
  // be lost.
  backend_.set_next_input(input);
  input.end_frame();
  engine_.run_frame(seconds);
  if (engine_.quit_requested()) quit_ = true;
}

void InputDriver::frames(long n) {
  for (long i = 0; i < n && !quit_; ++i) frame();
}

Vec2 InputDriver::screen_point(Vec2 world) const {
  // The point is taken at z 0, and the result's y grows upwards from the bottom edge.
  Vec3 s = engine_.world_to_screen_point({world.x, world.y, 0});
  return {s.x, s.y};
}

void InputDriver::pointer_to(Vec2 world) {
  input.pointer = screen_point(world);
}

void InputDriver::press(Vec2 world) {
  actions::press(input, screen_point(world));
  frame();
}

void InputDriver::move(Vec2 world) {
  actions::move(input, screen_point(world));
  frame();
}

void InputDriver::release(Vec2 world) {
  actions::release(input, screen_point(world));
  frame();
}

void InputDriver::touch(TouchPhase phase, Vec2 world) {
  actions::touch(input, phase, screen_point(world));
  frame();
}

void InputDriver::tap(Vec2 world) {
  press(world);
  if (!quit_) release(world);
}

void InputDriver::key_escape() {
  actions::key_escape(input);
  frame();
}

void InputDriver::key(Key key) {
  actions::key(input, key);
  frame();
}

void InputDriver::type_text(const std::string& text) {
  actions::type_text(input, text);
  frame();
}

void InputDriver::app_event(AppEvent event) {
  actions::app_event(input, event);
  frame();
}

}  // namespace eng
