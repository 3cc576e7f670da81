// Fonts for the display languages: which face a character needs (by its script and the
// display language), which file draws that face, which characters it provides, and the SDL_ttf
// fonts opened from it, cached per file and size.
//
// A face's file is the system's font of the face's family, as fontconfig finds it (where the
// game is built with fontconfig), else the subset of it that the game ships under
// assets/fonts/ (cut from the same Noto fonts, holding the characters the game's texts use):
// Android and the browser have no fontconfig, and a desktop may lack a family (Noto CJK).
#pragma once

#include <SDL_ttf.h>
#ifdef KIDSUMS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <filesystem>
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
    bool bundled = false;       // the game's own subset
    TTF_Font* probe = nullptr;  // opened once to ask which characters it has
#ifdef KIDSUMS_FONTCONFIG
    FcCharSet* chars = nullptr;  // what fontconfig says it has, in place of a probe
#endif
  };
  // The system's font file of a face; path empty when there is none. Its family must be the
  // face's for the book to take it.
  using Locate = std::function<File(Face face, bool bold)>;
  using LogFn = std::function<void(const std::string&)>;

  struct Sources {
    Locate system;                  // none: only the bundled subsets
    std::filesystem::path bundled;  // the subsets' folder
    LogFn log;                      // told once of each face drawn from a subset or not at all
  };
  // Fontconfig where the game is built with it, then the subsets under the data folder's
  // assets/fonts/; KIDSUMS_FONTS=bundled in the environment leaves fontconfig out.
  static Sources default_sources(LogFn log = {});

  FontBook() : FontBook(default_sources()) {}
  explicit FontBook(Sources sources) : sources_(std::move(sources)) {}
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
  void log(const std::string& text) const;

  Sources sources_;
  std::array<std::optional<File>, 2 * kFaceCount> files_;
  std::map<std::tuple<int, int>, TTF_Font*> fonts_;  // (face slot, size)
};

#ifdef KIDSUMS_FONTCONFIG
// The font fontconfig matches to a face's family, language and weight, whatever its family
// (fontconfig hands out another family when the face's is not installed).
FontBook::File fontconfig_file(Face face, bool bold);
#endif

// The first character of a text that the font chosen for it in that display language does
// not provide (blanks and line breaks need no glyph), or none: with the fonts of a default
// book, or of the book given.
std::optional<char32_t> first_uncovered(LangCode lang, std::string_view utf8, bool bold = false);
std::optional<char32_t> first_uncovered(FontBook& book, LangCode lang, std::string_view utf8,
                                        bool bold);
// Whether every character of the text is drawn with a real glyph, regular and bold.
bool font_covers(LangCode lang, std::string_view utf8);

}  // namespace eng::sdl
