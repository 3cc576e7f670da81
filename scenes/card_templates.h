// The answer-card templates of the lesson.
#pragma once

#include <string>

#include "platform/engine.h"

namespace kidsums {

namespace scenes {

// The values that have a card: the sign codes -3 to -1 and 0 to 79.
inline constexpr int kLowestCard = -3;
inline constexpr int kHighestCard = 79;

// What every card template holds: the picture of its path and a collider of the same size.
void build_card(eng::GameObject& card, const std::string& path);

}  // namespace scenes

}  // namespace kidsums
