// The timed exercise: one exercise of the lesson controller against a 20-second countdown.
// "Main Camera" holds the selector z_ras2 first (it enables the Russian or the English
// variant before either runs), the two variants and game2, which swaps the cards' ka_p for
// ka_p2 and shows the result; the object "k" is hidden when the result appears.
// The board is narrower than the lesson's, so that the stopwatch "k" at (7, 0) stands clear
// of it, with the countdown under it; the result appears where the stopwatch was.
#include "cards/timed_exercise.h"
#include "lesson/lesson_controller.h"
#include "lesson/z_ras.h"
#include "scenes/lesson_view.h"
#include "scenes/navigation.h"
#include "scenes/scenes.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

// The board keeps clear of the stopwatch, whose left edge is at x = 6.
constexpr float kBoardReach = 5.8f;

// The selector enables one of the two.
constexpr LessonVariant kVariants[] = {{add_variant<NewPref>, true}, {add_variant<NewPref3>, true}};

void build_timed(eng::Engine& e) {
  eng::GameObject& cam = add_lesson_stage<z_ras2>(e, kBoardReach);
  add_lesson_variants(e, cam, kVariants, kBoardReach);
  cam.add<game2>();

  // Where the result picture appears; hidden when it does.
  e.create_object("k", {7, 0, 0}).add_sprite("le/k", {2, 2});  // 192 px

  eng::GameObject& timer = e.create_object("Timer");
  eng::Text& text = timer.add_text();
  text.rect = {{0.5f, 0.5f}, layout_offset({7.1f, -2.35f}), {110, 90}};
  text.set_font_size(52);
  timer.add<countt>().startText = &text;

  add_home_button(e);
}

}  // namespace

void register_timed(eng::Engine& engine) {
  engine.register_scene(scene_names::kTimed, build_timed);
}

}  // namespace scenes

}  // namespace kidsums
