// Fonts for the display languages: which face a character needs (by its script and the
// display language), where fontconfig finds that face (in the browser, which has no
// fontconfig: the subset of it bundled under assets/fonts/), which characters it provides, and
// the SDL_ttf fonts opened from it, cached per file and size.
#pragma once

#include <SDL_ttf.h>
#ifndef KIDSUMS_BUNDLED_FONTS
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace eng::sdl {

// The display language as the fonts and the shaping see it: its short code ("ar", "ja",
// "ko", "zh", "en", ...). Arabic, Chinese, Japanese and Korean have faces of their own; every
// other code is drawn with the Latin face.
using LangCode = std::string_view;
// The code of the display language for the device's locale tag. The game knows which
// languages it has and hands this to the window and off-screen backends; the code it returns
// lives as long as the program.
using LangCodeOf = std::function<LangCode(std::string_view locale)>;

enum class Face { Latin, Arabic, CjkSC, CjkJP, CjkKR };
inline constexpr int kFaceCount = 5;

// The font family fontconfig is asked for, and the language it is asked to cover.
const char* family_of(Face face);
const char* fc_lang_of(Face face);
// The ISO 15924 script HarfBuzz shapes a face's text as ("Latn", "Arab", "Hani", ...).
const char* script_of(Face face);
// The file name of a face's bundled subset under assets/fonts/ ("cjk_jp_bold.otf").
std::string bundled_name(Face face, bool bold);

// The face a character's script asks for in a text of that display language: Hangul the
// Korean face, kana the Japanese one, Han the display language's CJK face (Japanese for
// Japanese, Korean for Korean, else simplified Chinese), Arabic the Arabic face, letters of
// Latin, Greek and Cyrillic the Latin one; none for digits, blanks and punctuation that every
// script shares.
std::optional<Face> script_face(char32_t c, LangCode lang);
// The face of a text that has no letters of its own (digits and signs only).
Face base_face(LangCode lang);

std::u32string utf8_to_u32(std::string_view utf8);  // invalid bytes become U+FFFD
// The character that starts at byte i of a UTF-8 text (i below its size), moving i past it;
// an invalid byte is U+FFFD and moves i by one.
char32_t next_char(std::string_view utf8, std::size_t& i);
std::string u32_to_utf8(std::u32string_view text);

class FontBook {
 public:
  struct File {
    std::string path;
    int index = 0;  // the face within a collection (.ttc)
    std::string family;
#ifdef KIDSUMS_BUNDLED_FONTS
    TTF_Font* probe = nullptr;  // opened once to ask which characters it has
#else
    FcCharSet* chars = nullptr;
#endif
  };

  FontBook() = default;
#ifdef KIDSUMS_BUNDLED_FONTS
  // Where a face's font file is, instead of its bundled subset: the full fonts that the
  // subsets are made from.
  using Locate = std::function<File(Face face, bool bold)>;
  explicit FontBook(Locate locate) : locate_(std::move(locate)) {}
#endif
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The font file of a face (looked up once); path is empty when there is none.
  const File& file(Face face, bool bold);
  bool has_char(Face face, bool bold, char32_t c);

  // The face that draws each character of a text: its script's face; a shared character
  // takes the face of the letters before it (else after it, else the language's own); a
  // face that lacks the character hands it to the language's face, then to Latin, then to
  // any face that has it.
  std::vector<Face> faces_for(std::u32string_view text, LangCode lang, bool bold);

  // An open font (TTF_Init must have run); null when the face has no file or fails to open.
  TTF_Font* font(Face face, bool bold, int size);
  void close_fonts();

 private:
  File find_file(Face face, bool bold);

#ifdef KIDSUMS_BUNDLED_FONTS
  Locate locate_;
#endif
  std::array<std::optional<File>, 2 * kFaceCount> files_;
  std::map<std::tuple<int, int>, TTF_Font*> fonts_;  // (face slot, size)
};

// The first character of a text that the font chosen for it in that display language does
// not provide (blanks and line breaks need no glyph), or none.
std::optional<char32_t> first_uncovered(LangCode lang, std::string_view utf8, bool bold = false);
// Whether every character of the text is drawn with a real glyph, regular and bold.
bool font_covers(LangCode lang, std::string_view utf8);

}  // namespace eng::sdl
