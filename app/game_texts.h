// Every text the game can show in a display language: the word problems of its banks, the
// texts and GUI labels a walk through every scene sets, the questions of every lesson variant
// of the language, the language names and the signs. What the fonts must cover.
#pragma once

#include <set>
#include <string>

#include "state/display_language.h"

namespace kidsums {

std::set<std::string> game_texts(DisplayLanguage lang);

}  // namespace kidsums
