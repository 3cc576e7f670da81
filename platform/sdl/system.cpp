/*
 * Turns SDL's locale list and preference folder into owned strings and paths, so callers have
 * nothing of SDL's to free.
 */
#include "platform/sdl/system.h"

namespace eng::sdl {

std::string locale_tag(const SDL_Locale* locale) {
  if (!locale || !locale->language || !*locale->language) return "und";
  std::string tag = locale->language;
  if (locale->country && *locale->country) tag += std::string("-") + locale->country;
  return tag;
}

std::string preferred_locale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // A null list and one holding just its terminator, whose language is null, both give "und".
  std::string tag = locale_tag(locales);
  SDL_free(locales);
  return tag;
}

std::filesystem::path store_file() {
  // SDL creates this folder if it is missing.
  char* dir = SDL_GetPrefPath("brambleworks", "kidsums");
  if (!dir) return {};
  std::filesystem::path file = std::filesystem::path(dir) / "store.json";
  SDL_free(dir);
  return file;
}

}  // namespace eng::sdl
