#include "platform/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

namespace {

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}
SDL_Color sdl_color(Color c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void append_number(std::string& s, long n) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  s.append(digits, end);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Assets& assets, LogFn log)
    : renderer_(renderer), assets_(assets), log_(log), text_renderer_(log) {
  IMG_Init(IMG_INIT_PNG);  // here, not on the first worker thread that reads a picture
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

Painter::~Painter() {
  for (auto& [path, d] : decoding_)
    if (SDL_Surface* s = d.get()) SDL_FreeSurface(s);
  forget_textures();
}

void Painter::forget_textures() {
  for (auto& [path, tex] : pictures_)
    if (tex) SDL_DestroyTexture(tex);
  pictures_.clear();
  for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
  scaled_.clear();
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

const Painter::TextBlock& Painter::text(const DrawItem& item, LangCode lang) {
  // The key is built in a kept string: a text already drawn is found without allocating.
  std::string& key = key_;
  key.assign(item.what);
  key += '\x1f';
  append_number(key, item.font_size);
  key += item.bold ? 'b' : 'r';
  append_number(key, static_cast<int>(item.align));
  key += lang;
  // The box decides where the lines wrap and how far the text is shrunk.
  key += item.wrap ? 'w' : '-';
  append_number(key, std::lround(item.rect.w));
  key += 'x';
  append_number(key, std::lround(item.rect.h));
  key += item.middle ? 'm' : 't';
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextBlock block;
    {
      if (SDL_Surface* s = text_renderer_.render(item, lang)) {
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

void Painter::draw_text(const DrawItem& item, LangCode lang) {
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
  std::vector<SDL_Vertex>& v = vertices_;
  v.resize(item.vertices.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = {{item.vertices[i].x, item.vertices[i].y}, sdl_color(item.colors[i]), {0, 0}};
  SDL_SetRenderDrawBlendMode(renderer_, item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

SDL_Texture* Painter::scaled(const std::string& path, SDL_Texture* tex, int w, int h,
                             SDL_Color tint) {
  std::string& key = key_;
  key.assign(path);
  key += '@';
  append_number(key, w);
  key += 'x';
  append_number(key, h);
  bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
  if (tinted) {
    key += '#';
    append_number(key, (tint.r << 16) | (tint.g << 8) | tint.b);
  }
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  // Only a size already drawn in the frame before is worth a copy: a growing sprite is not.
  std::uint64_t& seen = sizes_seen_[key];
  bool stable = seen + 1 >= frame_ && seen != 0;
  seen = frame_;
  if (!stable) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, copy);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopy(renderer_, tex, nullptr, nullptr);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  scaled_[key] = {copy, frame_};
  return copy;
}

void Painter::draw_picture(const DrawItem& item) {
  SDL_Texture* tex = picture(item.what);
  if (!tex) return;
  SDL_FRect dst{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
  SDL_Color c = sdl_color(item.color);
  if (software_) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    int w = static_cast<int>(std::lround(item.rect.w)),
        h = static_cast<int>(std::lround(item.rect.h));
    if ((w != tw || h != th) && w > 0 && h > 0 && w <= 4096 && h <= 4096) {
      // A tinted copy has its tint: a picture shared by buttons of different tints (a
      // chosen class) is then drawn without changing its colour from item to item, which
      // would make the renderer map its blits afresh.
      if (SDL_Texture* copy = scaled(item.what, tex, w, h, c)) {
        tex = copy;
        dst = {std::round(item.rect.x), std::round(item.rect.y), float(w), float(h)};
        c.r = c.g = c.b = 255;
      }
    }
  }
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void Painter::paint(const DrawList& list, LangCode lang) {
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
      case DrawItem::Kind::Picture:
        draw_picture(item);
        break;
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
  // Scaled copies and texts not shown in this frame are dropped once many have gathered.
  if (scaled_.size() > 32) {
    std::erase_if(scaled_, [this](auto& kv) {
      if (kv.second.used == frame_) return false;
      SDL_DestroyTexture(kv.second.texture);
      return true;
    });
  }
  if (sizes_seen_.size() > 256)
    std::erase_if(sizes_seen_, [this](auto& kv) { return kv.second + 1 < frame_; });
  if (texts_.size() > 32) {
    std::erase_if(texts_, [this](auto& kv) {
      if (kv.second.used == frame_) return false;
      if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
      return true;
    });
  }
}

}  // namespace eng::sdl
