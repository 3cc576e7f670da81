// The lesson scenes. "1r": the selector and all twelve lesson variants on "Main Camera" (the
// selector first, so that it decides which variant runs), the question label, the board and
// the background. "gui_lesson": a lesson that shows its question in the immediate-mode GUI,
// with the GUI variant NewPref1 as the only, enabled, controller. Both read the question
// aloud, with a speaker button on the board to hear it again.
#include "lesson/lesson_controller.h"
#include "lesson/question_voice.h"
#include "lesson/z_ras.h"
#include "scenes/background.h"
#include "scenes/lesson_view.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

// The lesson's board is 14 units wide; the variants may place it up to the view's edges.
constexpr float kBoardHalfWidth = 7;

// Made after the lesson camera, so that the enabled variant is set up before it.
void add_speaker(eng::Engine& e) {
  eng::GameObject& speaker = e.create_object("Speaker");
  QuestionVoice& voice = speaker.add<QuestionVoice>();
  wire(speaker, voice, &QuestionVoice::say, {});
  speaker.add_image().set_picture("nav/speaker");
}

void build_lesson(eng::Engine& e) {
  eng::GameObject& cam = add_lesson_camera(e);
  cam.add<z_ras>();
  add_background(e, "bg/lesson");
  add_board(e, kBoardHalfWidth);
  eng::GameObject& label = add_question_label(e);
  eng::GUISkin& skin = e.skin("lesson");
  add_variant<NewPref>(cam, true, label, skin);
  add_variant<NewPref1>(cam, false, label, skin);
  add_variant<NewPref2>(cam, false, label, skin);
  add_variant<NewPref3>(cam, true, label, skin);
  add_variant<NewPref4>(cam, false, label, skin);
  add_variant<NewPref5>(cam, false, label, skin);
  add_variant<NewPref6>(cam, false, label, skin);
  add_variant<NewPref7>(cam, false, label, skin);
  add_variant<NewPref8>(cam, false, label, skin);
  add_variant<NewPref9>(cam, false, label, skin);
  add_variant<NewPref10>(cam, false, label, skin);
  add_variant<NewPref11>(cam, false, label, skin);
  add_answer_stars(e);
  add_speaker(e);
  add_home_button(e);
}

void build_gui_lesson(eng::Engine& e) {
  eng::GameObject& cam = add_lesson_camera(e);
  // The selector only sets the GUI scale factor here: it finds none of its variants.
  cam.add<z_ras>();
  add_background(e, "bg/lesson");
  add_board(e, kBoardHalfWidth);
  NewPref1& lesson = cam.add<NewPref1>();
  lesson.mySkin = &e.skin("lesson");
  add_answer_stars(e);
  add_speaker(e);
  add_home_button(e);
}

}  // namespace

void register_lesson(eng::Engine& engine) {
  engine.register_scene(scene_names::kLesson, build_lesson);
  engine.register_scene(scene_names::kGuiLesson, build_gui_lesson);
}

}  // namespace scenes

}  // namespace kidsums
