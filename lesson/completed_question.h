// The question of an exercise as it reads once it is answered right, shown on the board
// until the next exercise: the answer after the equals sign ("3 + 4 = 7"), the sign in the
// gap between the two sides ("7 > 2"), the missing number in its gap ("3, 4, 5"; "3 +4 = 7"),
// the answer on a line of its own under a word problem.
#pragma once

#include <cstdint>
#include <string>

namespace kidsums {

namespace lesson {

// The question text prim of an exercise of kind ds with the right answer (or sign code) ot,
// filled in. A text without its gap (a class level without a generator) stays as it is.
std::string completed_question(const std::string& prim, std::int32_t ds, std::int32_t ot);

}  // namespace lesson

}  // namespace kidsums
