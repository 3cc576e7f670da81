#include "cards/right_answer.h"

#include "lesson/lesson_controller.h"
#include "state/display_language.h"
#include "state/scene_names.h"

namespace kidsums {

namespace cards {

LessonController* answering_lesson(eng::Engine& e) {
  eng::GameObject* camera = e.find(kMainCamera);
  if (!camera) {
    e.report_missing(eng::ResourceKind::Object, kMainCamera);
    return nullptr;
  }
  LessonController* lesson = lesson_variant_for(*camera, GetLanguage());
  // The timed scene holds only the Russian and the English variant, and the GUI lesson only
  // the GUI variants: there the display language may have no scored variant of its own. The
  // controller that is enabled is the one that laid out the cards, so its right answer is the
  // one on them; without it the child could never answer right.
  if (!lesson) lesson = enabled_lesson_controller(*camera);
  if (!lesson) e.report_missing(eng::ResourceKind::Object, "Main Camera: lesson controller");
  return lesson;
}

std::optional<std::int32_t> lesson_right_answer(eng::Engine& e) {
  if (LessonController* lesson = answering_lesson(e)) return lesson->num_chis;
  return std::nullopt;
}

}  // namespace cards

}  // namespace kidsums
