#include "platform/sdl/painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/text_layout.h"

namespace eng::sdl {

namespace {

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}
SDL_Color sdl_color(Color c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The script HarfBuzz shapes a piece as: that of its first letter, else its face's.
const char* piece_script(const Piece& p) {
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

// Left alignment means the side a line starts from: the right for a right-to-left text,
// one whose first letter is Arabic.
Align start_aligned(const DrawItem& item, DisplayLanguage lang) {
  if (item.align != Align::Left) return item.align;
  for (char32_t c : utf8_to_u32(item.what))
    if (auto face = script_face(c, lang)) return *face == Face::Arabic ? Align::Right : Align::Left;
  return Align::Left;
}

struct LaidPiece {
  TTF_Font* font;
  std::string utf8;
  bool rtl;
  const char* script;
};

void prepare(const LaidPiece& p) {
  TTF_SetFontDirection(p.font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(p.font, p.script);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Assets& assets, LogFn log)
    : renderer_(renderer), assets_(assets), log_(std::move(log)) {
  IMG_Init(IMG_INIT_PNG);  // here, not on the first worker thread that reads a picture
  ttf_ = TTF_Init() == 0;
  if (!ttf_) log_(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; texts are not drawn");
}

Painter::~Painter() {
  for (auto& [path, d] : decoding_)
    if (SDL_Surface* s = d.get()) SDL_FreeSurface(s);
  forget_textures();
  fonts_.close_fonts();  // before SDL_ttf stops
  if (ttf_) TTF_Quit();
}

void Painter::forget_textures() {
  for (auto& [path, tex] : pictures_)
    if (tex) SDL_DestroyTexture(tex);
  pictures_.clear();
  for (auto& [key, block] : texts_)
    if (block.texture) SDL_DestroyTexture(block.texture);
  texts_.clear();
}

void Painter::log_once(const std::string& key, const std::string& text) {
  if (logged_.insert(key).second) log_(text);
}

void Painter::start_decoding(const DrawList& list) {
  for (const DrawItem& item : list.items) {
    if (item.kind != DrawItem::Kind::Picture || pictures_.count(item.what) ||
        decoding_.count(item.what))
      continue;
    std::filesystem::path file = picture_file(assets_.dir(), item.what);
    if (file.empty() || !assets_.exists(file)) continue;
    decoding_[item.what] =
        std::async(std::launch::async, [file] { return IMG_Load(file.c_str()); });
  }
}

SDL_Texture* Painter::picture(const std::string& path) {
  auto it = pictures_.find(path);
  if (it != pictures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (auto d = decoding_.find(path); d != decoding_.end()) {
    SDL_Surface* surface = d->second.get();
    decoding_.erase(d);
    if (surface) {
      tex = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
    }
    if (!tex) log_once("pic:" + path, "cannot read picture " + path + ": " + IMG_GetError());
  } else {
    log_once("pic:" + path, "no picture file for " + path);
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  pictures_[path] = tex;
  return tex;
}

SDL_Surface* Painter::render_text(const DrawItem& item, DisplayLanguage lang) {
  std::u32string text = utf8_to_u32(item.what);
  int size = item.font_size;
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
  float wrap = item.wrap && item.rect.w > 0 ? item.rect.w : 0;
  std::vector<std::u32string> lines =
      wrap_lines(text, wrap, [&](std::u32string_view l) { return float(width_of(lay(l))); });

  struct Line {
    std::vector<SDL_Surface*> parts;
    std::vector<int> drop;  // from the line's top to each part's top
    int w = 0, h = 0;
  };
  std::vector<Line> laid;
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

const Painter::TextBlock& Painter::text(const DrawItem& item, DisplayLanguage lang) {
  std::string key = item.what + '\x1f' + std::to_string(item.font_size) + (item.bold ? "b" : "r") +
                    std::to_string(static_cast<int>(item.align)) + code(lang) +
                    (item.wrap ? std::to_string(std::lround(item.rect.w)) : "-");
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextBlock block;
    if (ttf_) {
      if (SDL_Surface* s = render_text(item, lang)) {
        block.texture = SDL_CreateTextureFromSurface(renderer_, s);
        block.w = s->w;
        block.h = s->h;
        SDL_FreeSurface(s);
        if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = texts_.emplace(key, block).first;
  }
  it->second.used = frame_;
  return it->second;
}

void Painter::draw_text(const DrawItem& item, DisplayLanguage lang) {
  const TextBlock& b = text(item, lang);
  if (!b.texture) return;
  float x = item.rect.x;
  Align align = start_aligned(item, lang);
  if (align == Align::Center) x += (item.rect.w - static_cast<float>(b.w)) / 2;
  if (align == Align::Right) x += item.rect.w - static_cast<float>(b.w);
  float y = item.middle ? item.rect.y + (item.rect.h - static_cast<float>(b.h)) / 2 : item.rect.y;
  SDL_Color c = sdl_color(item.color);
  SDL_SetTextureColorMod(b.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(b.texture, c.a);
  SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(b.w), static_cast<float>(b.h)};
  SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
}

void Painter::draw_mesh(const DrawItem& item) {
  std::vector<SDL_Vertex> v(item.vertices.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = {{item.vertices[i].x, item.vertices[i].y}, sdl_color(item.colors[i]), {0, 0}};
  SDL_SetRenderDrawBlendMode(renderer_, item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::paint(const DrawList& list, DisplayLanguage lang) {
  ++frame_;
  // New pictures are read on worker threads while the texts are laid out here.
  start_decoding(list);
  for (const DrawItem& item : list.items)
    if (item.kind == DrawItem::Kind::Text) text(item, lang);
  SDL_Color bg = sdl_color(list.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : list.items) {
    switch (item.kind) {
      case DrawItem::Kind::Picture: {
        SDL_Texture* tex = picture(item.what);
        if (!tex) break;
        SDL_Color c = sdl_color(item.color);
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_FRect dst{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        break;
      }
      case DrawItem::Kind::Panel: {
        SDL_Color c = sdl_color(item.color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
        SDL_RenderFillRectF(renderer_, &r);
        break;
      }
      case DrawItem::Kind::Text:
        draw_text(item, lang);
        break;
      case DrawItem::Kind::Mesh:
        draw_mesh(item);
        break;
    }
  }
  // Texts not shown in this frame are dropped once many have gathered.
  if (texts_.size() > 128) {
    std::erase_if(texts_, [this](auto& kv) {
      if (kv.second.used == frame_) return false;
      if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
      return true;
    });
  }
}

}  // namespace eng::sdl
