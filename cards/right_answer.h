// Where the answer cards take the right answer of the exercise from: the lesson controller on
// the object "Main Camera".
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine.h"

namespace kidsums {

class LessonController;

namespace cards {

// The lesson controller whose exercise the cards answer, on "Main Camera"; null, reported
// missing, when there is no such object or no lesson controller on it.
LessonController* answering_lesson(eng::Engine& e);

// The right answer of that controller's exercise; nullopt when there is none.
std::optional<std::int32_t> lesson_right_answer(eng::Engine& e);

}  // namespace cards

}  // namespace kidsums
