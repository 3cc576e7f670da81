// The names the game's scenes are registered and loaded by; scenario scripts load them by
// these names too. Also the name of the object that holds each scene's camera.
#pragma once

namespace kidsums {

// The object that holds each scene's camera; the game finds the lesson's controller, the count
// of taps and the timed result on it by this name.
inline constexpr const char* kMainCamera = "Main Camera";

namespace scene_names {

inline constexpr const char* kMenu = "main";
inline constexpr const char* kLesson = "1r";
inline constexpr const char* kGuiLesson = "gui_lesson";
inline constexpr const char* kTimed = "timed";
inline constexpr const char* kCount = "count";
inline constexpr const char* kDraw = "draw";
inline constexpr const char* kPaint = "paint";
inline constexpr const char* kGate = "gate";
inline constexpr const char* kGateTest = "gate_test";
inline constexpr const char* kManagerDemo = "manager_demo";
inline constexpr const char* kParents = "parents";

}  // namespace scene_names

}  // namespace kidsums
