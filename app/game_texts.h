// Every text the game can show in a display language: the word problems of its banks, the
// texts and GUI labels a walk through every scene sets, the questions of every lesson variant
// of the language, the language names and the signs. What the fonts must cover.
#pragma once

#include <set>
#include <string>

#include "state/display_language.h"

namespace kidsums {

std::set<std::string> game_texts(DisplayLanguage lang);

// The retained texts and GUI labels that a walk through every scene sets for a device locale
// ("ar-EG"): the menu with a stored mark, both firework labels and each class, the lesson, the
// timed exercise, counting, drawing, the GUI lesson and the gate.
std::set<std::string> scene_texts(const std::string& locale_tag);

}  // namespace kidsums
