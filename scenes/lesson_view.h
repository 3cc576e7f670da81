// What the camera of the lesson and the timed exercise sees. It is a little more than the
// 10 world units of the other scenes, so that the banner strip along the bottom of the
// window (50 of the layout's 480 pixels) stays below the answer cards, whose lower edges are
// at y = -4.2.
#pragma once

#include <string>

#include "lesson/answer_stars.h"
#include "platform/engine.h"
#include "scenes/scene_kit.h"

namespace kidsums {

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

// The board the question is laid on, reach world units to each side of its centre; the
// controller moves it to its place above the cards.
inline eng::GameObject& add_board(eng::Engine& e, float reach) {
  eng::GameObject& board = e.create_object("0_9175c_99c9df4b_orig");
  board.add_sprite("0_9175c_99c9df4b_orig", {2 * reach, 4.2f});  // 1344 x 403 px
  return board;
}

// The question label; the controller lays it over the board. A word problem stays readable in
// a narrow window, where the UI is drawn smaller.
inline eng::GameObject& add_question_label(eng::Engine& e) {
  eng::GameObject& label = e.create_object("Question");
  label.add_text().min_pixels = kReadableQuestion;
  return label;
}

// A lesson variant T on the camera, enabled or not, showing its question on the label, drawing
// its GUI with the skin and keeping the board within reach of the middle (0: up to the view's
// edges).
template <class T>
void add_variant(eng::GameObject& cam, bool enabled, eng::GameObject& label, eng::GUISkin& skin,
                 float board_reach = 0) {
  T& v = enabled ? cam.add<T>() : cam.add_disabled<T>();
  v.gtext = &label;
  v.mySkin = &skin;
  v.board_reach = board_reach;
}

// The row of recent answers under the board: the object "Stars" and its places "Star1" to
// "Star10", which show nothing until answered.
inline void add_answer_stars(eng::Engine& e) {
  lesson::AnswerStars& row = e.create_object("Stars").add<lesson::AnswerStars>();
  for (std::size_t i = 0; i < row.stars.size(); ++i) {
    eng::GameObject& star = e.create_object("Star" + std::to_string(i + 1));
    star.add_sprite(lesson::AnswerStars::kPicture,
                    {lesson::AnswerStars::kSize, lesson::AnswerStars::kSize})
        .tint = lesson::AnswerStars::kNone;
    row.stars[i] = &star;
  }
}

inline eng::GameObject& add_lesson_camera(eng::Engine& e) {
  eng::GameObject& cam = add_main_camera(e);
  cam.camera()->orthographic_size = kLessonViewHalf;
  return cam;
}

}  // namespace scenes

}  // namespace kidsums
