// The pieces the lesson scenes and the timed exercise are built from, and what their camera
// sees: a little more than the 10 world units of the other scenes, so that the banner strip along
// the bottom of the window (50 of the layout's 480 pixels) stays below the answer cards, whose
// lower edges are at y = -4.2.
#pragma once

#include <span>
#include <string>

#include "lesson/answer_stars.h"
#include "platform/engine.h"
#include "scenes/background.h"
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
                 float board_reach) {
  T& v = enabled ? cam.add<T>() : cam.add_disabled<T>();
  v.gtext = &label;
  v.mySkin = &skin;
  v.board_reach = board_reach;
}

// A row of a scene's table of lesson variants: the variant, as the function that adds it, and
// whether it starts enabled.
struct LessonVariant {
  void (*add)(eng::GameObject& cam, bool enabled, eng::GameObject& label, eng::GUISkin& skin,
              float board_reach);
  bool enabled;
};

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

// What every lesson scene starts with: the camera with the variant selector Selector placed
// first on it (so that it decides which variant runs), the background and the board,
// board_half_width world units to each side. Returns the camera.
template <class Selector>
eng::GameObject& add_lesson_stage(eng::Engine& e, float board_half_width) {
  eng::GameObject& cam = add_lesson_camera(e);
  cam.add<Selector>();
  add_background(e, "bg/lesson");
  add_board(e, board_half_width);
  return cam;
}

// The question label and the variants of the table on the camera, in the table's order, with
// the lesson's skin, each keeping the board within board_reach of the middle.
inline void add_lesson_variants(eng::Engine& e, eng::GameObject& cam,
                                std::span<const LessonVariant> variants, float board_reach) {
  eng::GameObject& label = add_question_label(e);
  eng::GUISkin& skin = e.skin("lesson");
  for (const LessonVariant& v : variants) v.add(cam, v.enabled, label, skin, board_reach);
}

}  // namespace scenes

}  // namespace kidsums
