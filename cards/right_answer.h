// Where the answer cards take the right answer of the exercise from: the lesson controller on
// the object "Main Camera".
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine.h"

namespace kidsums {

namespace cards {

// The right answer of the exercise posed on "Main Camera"; nullopt, reported missing, when
// there is no such object or no lesson controller on it.
std::optional<std::int32_t> lesson_right_answer(eng::Engine& e);

}  // namespace cards

}  // namespace kidsums
