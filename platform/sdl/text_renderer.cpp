/*
 * Turns a text item into one white-on-transparent surface that fits its box. render() asks
 * render_at() for a picture at the wanted size and, while it overflows text_box(), frees it and
 * asks again with a smaller size. render_at() wraps the text, splits its lines into pieces of one
 * font, direction and script, draws them and joins them into a block. Direction and script are
 * settings of the shared TTF_Font, so prepare() has to run right before a piece is measured or
 * drawn. The caller owns the surface returned.
 */
#include "platform/sdl/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/text_layout.h"

namespace eng::sdl {

namespace {

// The script HarfBuzz shapes a piece as: that of its first letter, else its face's.
const char* piece_script(const Piece& p) {
  // Digits, blanks and punctuation match no range and are passed over: a piece of "12" and
  // Cyrillic letters is shaped as Cyrl, while "12" alone falls through to the script of its face.
  for (char32_t c : p.text) {
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return "Hang";
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)) return "Hani";
    if (c >= 0x0600 && c <= 0x06FF) return "Arab";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return "Latn";
  }
  return script_of(p.face);
}

// The font is borrowed from the FontBook, so a LaidPiece must not outlive close_fonts().
struct LaidPiece {
  TTF_Font* font;
  std::string utf8;
  bool rtl;
  const char* script;
};

// False when SDL_ttf was built without HarfBuzz and cannot shape.
bool prepare(const LaidPiece& p) {
  // The direction's result is kept rather than tested at once, so that the script is set even when
  // the direction fails and is not left over from the piece before.
  bool dir = TTF_SetFontDirection(p.font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) == 0;
  return TTF_SetFontScriptName(p.font, p.script) == 0 && dir;
}

}  // namespace

Align start_aligned(const DrawItem& item, LangCode lang) {
  if (item.align != Align::Left) return item.align;
  // Read in place: this runs for every text of every frame drawn.
  for (std::size_t i = 0; i < item.what.size();)
    if (auto face = script_face(next_char(item.what, i), lang))
      return *face == Face::Arabic ? Align::Right : Align::Left;
  // No character had a face of its own script, or the text is empty.
  return Align::Left;
}

// log_ is declared before fonts_, so it is already filled when the font sources are given it. If
// SDL_ttf does not start, the renderer still exists and render() gives null.
TextRenderer::TextRenderer(LogFn log)
    : log_(std::move(log)), fonts_(FontBook::default_sources(log_)) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) log_(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; texts are not drawn");
}

TextRenderer::~TextRenderer() {
  // As a member, fonts_ is destroyed after this body, which would be after TTF_Quit(); hence the
  // explicit call.
  fonts_.close_fonts();  // before SDL_ttf stops
  if (ttf_) TTF_Quit();
}

void TextRenderer::log_once(const std::string& key, const std::string& text) {
  if (logged_.insert(key).second) log_(text);
}

TextBox text_box(const DrawItem& item) {
  if (item.rect.w <= 0 || item.rect.h <= 0) return {0, 0};
  // A centred label keeps clear of the edges of the button or board under it.
  float edge = item.middle ? std::min(item.rect.w, item.rect.h) : 0;
  // A middle item of 100 by 40 has an edge of 40, which leaves 100 - 16 = 84 by 40 - 4 = 36 for
  // its lines. Other items have an edge of 0 and keep the full rectangle.
  return {item.rect.w - 0.4f * edge, item.rect.h - 0.1f * edge};
}

SDL_Surface* TextRenderer::render(const DrawItem& item, LangCode lang) {
  TextBox box = text_box(item);
  float wrap = item.wrap ? box.w : 0;
  int size = item.font_size;
  // An item that asks for 12 pixels has its floor at 12, so it is drawn once and not shrunk.
  int floor = std::min(size, kReadablePixels);
  for (;;) {
    SDL_Surface* s = render_at(item, lang, size, wrap);
    // At the floor the picture is returned even if it overflows: readable text goes before a
    // perfect fit.
    if (!s || box.w <= 0 || size <= floor || (s->w <= box.w && s->h <= box.h)) return s;
    // Shrunk by the share that overflows, at least a pixel at a time: wrapping again may
    // change the lines' widths.
    float share = std::min(box.w / static_cast<float>(s->w), box.h / static_cast<float>(s->h));
    SDL_FreeSurface(s);
    // Size 40 with a picture 120 wide in a box 84 wide gives a share of 0.7 and so size 28. The
    // size falls in each round, so the loop ends at the floor at the latest.
    size = std::max(floor, std::min(size - 1, static_cast<int>(static_cast<float>(size) * share)));
  }
}

SDL_Surface* TextRenderer::render_at(const DrawItem& item, LangCode lang, int size, float wrap) {
  if (!ttf_) return nullptr;
  std::u32string text = utf8_to_u32(item.what);
  // Measuring and drawing both go through lay(), so the widths used for wrapping come from the
  // same pieces that are drawn later.
  auto lay = [&](std::u32string_view line) {
    std::vector<Face> faces = fonts_.faces_for(line, lang, item.bold);
    std::vector<LaidPiece> out;
    for (const Piece& p : visual_pieces(line, faces)) {
      TTF_Font* font = fonts_.font(p.face, item.bold, size);
      if (!font) {
        log_once(std::string("font:") + family_of(p.face),
                 std::string("no font for ") + family_of(p.face) + "; its texts are not drawn");
        continue;
      }
      out.push_back({font, u32_to_utf8(p.text), p.rtl, piece_script(p)});
      if (!prepare(out.back()))
        log_once("shaping",
                 "SDL_ttf cannot shape text here (no HarfBuzz): Arabic letters are "
                 "not joined and right-to-left pieces read the wrong way");
    }
    return out;
  };
  auto width_of = [&](const std::vector<LaidPiece>& pieces) {
    int total = 0;
    for (const LaidPiece& p : pieces) {
      int w = 0, h = 0;
      prepare(p);
      if (TTF_SizeUTF8(p.font, p.utf8.c_str(), &w, &h) == 0) total += w;
    }
    return total;
  };
  // A wrap of 0 breaks the text at its own line breaks alone.
  std::vector<std::u32string> lines =
      wrap_lines(text, wrap, [&](std::u32string_view l) { return float(width_of(lay(l))); });
  // Only the lines that show anything count: a label that ends in a line break is centred
  // on its words, not on them and an empty line.
  auto blank = [](const std::u32string& l) {
    return std::all_of(l.begin(), l.end(), [](char32_t c) { return c == ' ' || c == '\t'; });
  };
  while (lines.size() > 1 && blank(lines.back())) lines.pop_back();
  while (lines.size() > 1 && blank(lines.front())) lines.erase(lines.begin());

  struct Line {
    std::vector<SDL_Surface*> parts;
    std::vector<int> drop;  // from the line's top to each part's top
    int w = 0, h = 0;
  };
  std::vector<Line> laid;
  // The font of the language's base face sets the least height of a line, so an empty line between
  // two others keeps its space.
  TTF_Font* base = fonts_.font(base_face(lang), item.bold, size);
  int block_w = 0, block_h = 0;
  for (const std::u32string& l : lines) {
    Line line;
    std::vector<LaidPiece> pieces = lay(l);
    int ascent = base ? TTF_FontAscent(base) : size, skip = base ? TTF_FontLineSkip(base) : size;
    for (const LaidPiece& p : pieces) {
      ascent = std::max(ascent, TTF_FontAscent(p.font));
      skip = std::max(skip, TTF_FontLineSkip(p.font));
    }
    for (const LaidPiece& p : pieces) {
      if (p.utf8.empty()) continue;
      prepare(p);
      SDL_Surface* s =
          TTF_RenderUTF8_Blended(p.font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      line.parts.push_back(s);
      // Puts the pieces on one baseline: with a line ascent of 30, a font whose ascent is 24
      // starts 6 pixels lower.
      line.drop.push_back(ascent - TTF_FontAscent(p.font));
      line.w += s->w;
      line.h = std::max(line.h, line.drop.back() + s->h);
    }
    line.h = std::max(line.h, skip);
    block_w = std::max(block_w, line.w);
    block_h += line.h;
    laid.push_back(std::move(line));
  }
  if (block_w == 0 || block_h == 0) {
    for (Line& l : laid)
      for (SDL_Surface* s : l.parts) SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, block_w, block_h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Transparent white: blending white glyphs onto it leaves no dark fringe.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  int y = 0;
  for (Line& l : laid) {
    Align align = start_aligned(item, lang);
    // In a block 200 wide, a line of 120 starts at 0, 80 or 40 for left, right or centred.
    int x = align == Align::Left ? 0 : align == Align::Right ? block_w - l.w : (block_w - l.w) / 2;
    for (std::size_t i = 0; i < l.parts.size(); ++i) {
      SDL_Rect dst{x, y + l.drop[i], l.parts[i]->w, l.parts[i]->h};
      SDL_SetSurfaceBlendMode(l.parts[i], SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(l.parts[i], nullptr, block, &dst);
      x += l.parts[i]->w;
      SDL_FreeSurface(l.parts[i]);
    }
    y += l.h;
  }
  return block;
}

}  // namespace eng::sdl
