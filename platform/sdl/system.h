// What the desktop tells about itself: the preferred locale, where the store file lives.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace eng::sdl {

// A locale as a tag: "de-DE", "ja", "und" when there is none.
std::string locale_tag(const SDL_Locale* locale);
// The user's first preferred locale as a tag.
std::string preferred_locale();
// The store file in the user's data folder for the game; empty when there is none.
std::filesystem::path store_file();

}  // namespace eng::sdl
