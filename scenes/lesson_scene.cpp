// The lesson scenes. "1r": the selector and all twelve lesson variants on "Main Camera" (the
// selector first, so that it decides which variant runs), the question label, the board and
// the background. "gui_lesson": a lesson that shows its question in the immediate-mode GUI,
// with the GUI variant NewPref1 as the only, enabled, controller. Both read the question
// aloud, with a speaker button on the board to hear it again.
#include "lesson/lesson_controller.h"
#include "lesson/question_voice.h"
#include "lesson/z_ras.h"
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

// Every lesson variant; the selector enables the one of the display language.
constexpr LessonVariant kVariants[] = {
    {add_variant<NewPref>, true},    {add_variant<NewPref1>, false},
    {add_variant<NewPref2>, false},  {add_variant<NewPref3>, true},
    {add_variant<NewPref4>, false},  {add_variant<NewPref5>, false},
    {add_variant<NewPref6>, false},  {add_variant<NewPref7>, false},
    {add_variant<NewPref8>, false},  {add_variant<NewPref9>, false},
    {add_variant<NewPref10>, false}, {add_variant<NewPref11>, false},
};

// The row of answers, the speaker and the way home, under both lessons.
void add_lesson_controls(eng::Engine& e) {
  add_answer_stars(e);
  add_speaker(e);
  add_home_button(e);
}

void build_lesson(eng::Engine& e) {
  eng::GameObject& cam = add_lesson_stage<z_ras>(e, kBoardHalfWidth);
  // The board may grow up to the view's edges in a wide window.
  add_lesson_variants(e, cam, kVariants, 0);
  add_lesson_controls(e);
}

void build_gui_lesson(eng::Engine& e) {
  // The selector only sets the GUI scale factor here: it finds none of its variants.
  eng::GameObject& cam = add_lesson_stage<z_ras>(e, kBoardHalfWidth);
  cam.add<NewPref1>().mySkin = &e.skin("lesson");
  add_lesson_controls(e);
}

}  // namespace

void register_lesson(eng::Engine& engine) {
  engine.register_scene(scene_names::kLesson, build_lesson);
  engine.register_scene(scene_names::kGuiLesson, build_gui_lesson);
}

}  // namespace scenes

}  // namespace kidsums
