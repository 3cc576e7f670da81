/*
 * Finds a font file for a face and weight, decides which face draws each character of a text, and
 * opens fonts at the sizes asked for. file() fills a slot of files_ on first use, from the
 * system's fonts if they have the exact family, otherwise from the bundled ones. faces_for works
 * on decoded code points and asks has_char, which reads the slot's character set or its probe
 * font. font() keeps opened fonts in fonts_ by slot and size until close_fonts. first_uncovered
 * runs the same choice of faces to report a character that none can draw.
 */
#include "platform/sdl/fonts.h"

#include <cstdlib>

#include "platform/data_root.h"
#include "platform/sdl/assets.h"

namespace eng::sdl {

namespace {

struct FaceInfo {
  const char* family;
  const char* lang;
  const char* script;
  const char* bundled;  // the subset's file name without weight and extension
  const char* extension;
};
// Indexed by the value of Face, so the rows must stay in the order of that enum.
constexpr std::array<FaceInfo, kFaceCount> kFaces = {{
    {"Noto Sans", "en", "Latn", "latin", ".ttf"},
    {"Noto Sans Arabic", "ar", "Arab", "arabic", ".ttf"},
    {"Noto Sans CJK SC", "zh-cn", "Hani", "cjk_sc", ".otf"},
    {"Noto Sans CJK JP", "ja", "Hani", "cjk_jp", ".otf"},
    {"Noto Sans CJK KR", "ko", "Hang", "cjk_kr", ".otf"},
}};

const FaceInfo& info(Face f) {
  return kFaces[static_cast<std::size_t>(f)];
}

bool in(char32_t c, char32_t lo, char32_t hi) {
  return c >= lo && c <= hi;
}

Face cjk_face(LangCode lang) {
  if (lang == "ja") return Face::CjkJP;
  if (lang == "ko") return Face::CjkKR;
  return Face::CjkSC;
}

bool needs_no_glyph(char32_t c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

}  // namespace

const char* family_of(Face face) {
  return info(face).family;
}
const char* fc_lang_of(Face face) {
  return info(face).lang;
}
const char* script_of(Face face) {
  return info(face).script;
}
std::string bundled_name(Face face, bool bold) {
  return std::string(info(face).bundled) + (bold ? "_bold" : "") + info(face).extension;
}

// Hangul and kana name their face whatever the language, while Han characters follow lang, since
// Chinese, Japanese and Korean share their code points. ASCII digits, spaces and punctuation
// return nullopt: faces_for lets them follow their neighbours.
std::optional<Face> script_face(char32_t c, LangCode lang) {
  if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xA960, 0xA97F) ||
      in(c, 0xAC00, 0xD7FF))
    return Face::CjkKR;
  if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF65, 0xFF9F)) return Face::CjkJP;
  // Han ideographs, CJK punctuation and full-width forms.
  if (in(c, 0x2E80, 0x2FDF) || in(c, 0x3000, 0x303F) || in(c, 0x3200, 0x32FF) ||
      in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
      in(c, 0xFF00, 0xFF64) || in(c, 0x20000, 0x2FFFF))
    return cjk_face(lang);
  if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08FF) ||
      in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFF))
    return Face::Arabic;
  if (in(c, 'A', 'Z') || in(c, 'a', 'z') || in(c, 0x00C0, 0x024F) || in(c, 0x0370, 0x03FF) ||
      in(c, 0x0400, 0x052F) || in(c, 0x1E00, 0x1EFF))
    return Face::Latin;
  return std::nullopt;
}

Face base_face(LangCode lang) {
  if (lang == "ar") return Face::Arabic;
  if (lang == "zh" || lang == "ja" || lang == "ko") return cjk_face(lang);
  return Face::Latin;
}

// Needs i < s.size(). The lead byte gives the length, and the following bytes add six bits each:
// C3 A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
char32_t next_char(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
  for (int k = 1; ok && k < len; ++k) {
    auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((n >> 6) != 2) ok = false;
    c = (c << 6) | (n & 0x3F);
  }
  // Only one byte is skipped, so a whole character behind a broken sequence survives: E2 41 gives
  // U+FFFD and then 'A'. As i grows at every call, the loop in utf8_to_u32 ends.
  if (!ok) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(len);
  return c;
}

std::u32string utf8_to_u32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(next_char(s, i));
  return out;
}

std::string u32_to_utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Pointers handed out by font() are dead after this. Null entries of failed openings go too, so
// those sizes are tried again; the files and their probes stay.
void FontBook::close_fonts() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

namespace {

// SDL_ttf counts its starts: the one a probe makes ends with it.
void open_probe(FontBook::File& f) {
  if (f.path.empty() || TTF_Init() != 0) return;
  SDL_RWops* in = asset_reader().open(f.path);
  // The 1 hands the stream over to SDL_ttf, which closes it even on failure. The size does not
  // matter, as the probe is only asked which glyphs it has.
  f.probe = in ? TTF_OpenFontIndexRW(in, 1, 16, f.index) : nullptr;
  if (!f.probe) TTF_Quit();
}

// The probe closes before its TTF_Quit, since the last quit shuts the library down. With the
// pointers cleared, a second release does nothing.
void release(FontBook::File& f) {
  if (f.probe) {
    TTF_CloseFont(f.probe);
    TTF_Quit();
    f.probe = nullptr;
  }
#ifdef KIDSUMS_FONTCONFIG
  if (f.chars) FcCharSetDestroy(f.chars);
  f.chars = nullptr;
#endif
}

bool knows_chars(const FontBook::File& f) {
#ifdef KIDSUMS_FONTCONFIG
  if (f.chars) return true;
#endif
  return f.probe != nullptr;
}

}  // namespace

FontBook::~FontBook() {
  close_fonts();
  for (auto& f : files_)
    if (f) release(*f);
}

void FontBook::log(const std::string& text) const {
  if (sources_.log) sources_.log(text);
}

FontBook::Sources FontBook::default_sources(LogFn log) {
  Sources s;
#ifdef KIDSUMS_FONTCONFIG
  const char* fonts = std::getenv("KIDSUMS_FONTS");
  if (!fonts || std::string_view(fonts) != "bundled") s.system = fontconfig_file;
#endif
  s.bundled = data_root() / "assets" / "fonts";
  s.log = std::move(log);
  return s;
}

const FontBook::File& FontBook::file(Face face, bool bold) {
  auto& slot = files_[static_cast<std::size_t>(face) * 2 + (bold ? 1 : 0)];
  // A failed search is stored as an empty File, so a face and weight is searched and logged once.
  // Slots are face * 2, plus one for bold: value 2 in bold is slot 5.
  if (!slot) slot = find_file(face, bold);
  return *slot;
}

FontBook::File FontBook::find_file(Face face, bool bold) {
  std::string what = std::string(family_of(face)) + (bold ? " Bold" : "");
  std::string refused;  // why the system's font is not drawn with
  if (sources_.system) {
    File f = sources_.system(face, bold);
    // Fontconfig offers its nearest match when it lacks a family, so the name is compared and a
    // substitute refused in favour of the bundled file.
    if (!f.path.empty() && f.family == family_of(face)) {
      if (!knows_chars(f)) open_probe(f);
      if (knows_chars(f)) return f;
    }
    refused = f.path.empty()                ? "the system has no font of it"
              : f.family != family_of(face) ? "the system offers " + f.family + " in its place"
                                            : "the system's " + f.path + " cannot be read";
    // The refused file may own a character set, which would otherwise leak.
    release(f);
  }
  File b;
  b.path = (sources_.bundled / bundled_name(face, bold)).string();
  b.family = family_of(face);
  b.bundled = true;
  open_probe(b);
  if (b.probe) {
    if (!refused.empty()) log(what + ": " + refused + "; drawn with the game's own " + b.path);
    return b;
  }
  log("no font for " + what + ": " + (refused.empty() ? "" : refused + ", and ") + b.path +
      " cannot be read (" + TTF_GetError() + "); other faces draw what they can of it");
  return File{};
}

#ifdef KIDSUMS_FONTCONFIG
FontBook::File fontconfig_file(Face face, bool bold) {
  FontBook::File f;
  FcInit();
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_of(face)));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(fc_lang_of(face)));
  FcPatternAddLangSet(pat, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch, which expects the configured rules and the
  // defaults already in the pattern.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match) {
    // These point into match, so the strings are copied and the character set gets its own
    // reference before the pattern is destroyed; release() drops that reference.
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      f.path = reinterpret_cast<const char*>(path);
    // A font has its family under several names (one per language): the face's own counts.
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
      // The first name stands unless a later one equals the wanted family, so a font that lists a
      // local name first still passes the comparison in find_file.
      if (n == 0 || std::string_view(reinterpret_cast<const char*>(family)) == family_of(face))
        f.family = reinterpret_cast<const char*>(family);
    }
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch)
      f.chars = FcCharSetCopy(chars);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return f;
}
#endif

bool FontBook::has_char(Face face, bool bold, char32_t c) {
  const File& f = file(face, bold);
#ifdef KIDSUMS_FONTCONFIG
  if (f.chars) return FcCharSetHasChar(f.chars, static_cast<FcChar32>(c));
#endif
  return f.probe && TTF_GlyphIsProvided32(f.probe, static_cast<Uint32>(c));
}

// Letters fix their face, and shared characters take that of the last letter before them. In
// English "(か) A", both brackets and the space go to CjkJP with the kana, and A to Latin. A text
// without letters starts from the language's base face.
std::vector<Face> FontBook::faces_for(std::u32string_view text, LangCode lang, bool bold) {
  std::size_t n = text.size();
  std::vector<std::optional<Face>> own(n);
  for (std::size_t i = 0; i < n; ++i) own[i] = script_face(text[i], lang);
  std::vector<Face> faces(n, base_face(lang));
  std::optional<Face> last;
  for (std::size_t i = 0; i < n; ++i) {
    if (own[i]) last = own[i];
    if (last) faces[i] = *last;
  }
  // Shared characters before the first letter take the first letter's face.
  for (std::size_t i = 0; i < n; ++i) {
    if (!own[i]) continue;
    for (std::size_t k = 0; k < i; ++k) faces[k] = *own[i];
    break;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (needs_no_glyph(text[i]) || has_char(faces[i], bold, text[i])) continue;
    // The language's own face is tried first; a character that no face has keeps the one it was
    // given.
    const Face order[] = {base_face(lang), Face::Latin, Face::Arabic, cjk_face(lang),
                          Face::CjkSC,     Face::CjkJP, Face::CjkKR};
    for (Face f : order)
      if (has_char(f, bold, text[i])) {
        faces[i] = f;
        break;
      }
  }
  return faces;
}

TTF_Font* FontBook::font(Face face, bool bold, int size) {
  int slot = static_cast<int>(face) * 2 + (bold ? 1 : 0);
  auto key = std::make_tuple(slot, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const File& f = file(face, bold);
  // No TTF_Init happens here, and a file with a fontconfig character set has no probe to start it,
  // so the caller must have SDL_ttf running.
  TTF_Font* font =
      f.path.empty() ? nullptr : TTF_OpenFontIndexRW(asset_reader().open(f.path), 1, size, f.index);
  // A null from a failed opening is stored too and not tried again until close_fonts. The book
  // closes the font itself, so callers must not.
  fonts_[key] = font;
  return font;
}

std::optional<char32_t> first_uncovered(LangCode lang, std::string_view utf8, bool bold) {
  static FontBook book;  // only look-ups: it opens no SDL_ttf font for drawing
  return first_uncovered(book, lang, utf8, bold);
}

std::optional<char32_t> first_uncovered(FontBook& book, LangCode lang, std::string_view utf8,
                                        bool bold) {
  std::u32string text = utf8_to_u32(utf8);
  std::vector<Face> faces = book.faces_for(text, lang, bold);
  // faces_for has already tried the other faces, so a miss here means that none has the character.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!needs_no_glyph(text[i]) && !book.has_char(faces[i], bold, text[i])) return text[i];
  return std::nullopt;
}

// Regular and bold are separate files and may hold different characters, so both must pass.
bool font_covers(LangCode lang, std::string_view utf8) {
  return !first_uncovered(lang, utf8, false) && !first_uncovered(lang, utf8, true);
}

}  // namespace eng::sdl
