// What the camera of the lesson and the timed exercise sees. It is a little more than the
// 10 world units of the other scenes, so that the banner strip along the bottom of the
// window (50 of the layout's 480 pixels) stays below the answer cards, whose lower edges are
// at y = -4.2.
#pragma once

#include "platform/engine.h"
#include "scenes/scene_kit.h"

namespace scenes {

inline constexpr float kLessonViewHalf = 5.4f;

// The smallest size in pixels a question is drawn at.
inline constexpr int kReadableQuestion = 16;

// A world point of these scenes as an offset from the screen's centre in pixels of the 480-high
// layout, for retained UI that stands by a world object (y grows downwards).
inline eng::Vec2 layout_offset(eng::Vec2 world) {
  float per_unit = (eng::kLayoutHeight / 2) / kLessonViewHalf;
  return {world.x * per_unit, -world.y * per_unit};
}

inline eng::GameObject& add_lesson_camera(eng::Engine& e) {
  eng::GameObject& cam = add_main_camera(e);
  cam.camera()->orthographicSize = kLessonViewHalf;
  return cam;
}

}  // namespace scenes
