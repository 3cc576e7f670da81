#include "platform/sdl/painter.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/sdl/damage.h"
#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

namespace {

// Pictures decode on threads of their own; the browser build has none, and decodes each when it
// is first drawn.
#ifdef __EMSCRIPTEN__
constexpr std::launch kDecoding = std::launch::deferred;
#else
constexpr std::launch kDecoding = std::launch::async;
#endif

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}
SDL_Color sdl_color(Color c) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
Uint32 rgb(SDL_Color c) {
  return Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
}

void append_number(std::string& s, long n) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  s.append(digits, end);
}

// A picture file's pixels, through the asset reader; null if it cannot be read.
SDL_Surface* read_picture(const std::filesystem::path& file) {
  return IMG_Load_RW(asset_reader().open(file), 1);
}

// Whether every pixel of a picture is fully opaque.
bool opaque(SDL_Surface* s) {
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
  if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
  const Uint32 mask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

// The whole pixels a rectangle touches, a pixel wider on each side for the filtering of
// scaled pictures and the edges of shapes.
SDL_Rect cover(float x0, float y0, float x1, float y1) {
  int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
  int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
  return {l, t, r - l, b - t};
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Assets& assets, LogFn log)
    : renderer_(renderer), assets_(assets), log_(log), text_renderer_(log), clock_([] {
        return static_cast<std::uint64_t>(SDL_GetTicks64());
      }) {
  IMG_Init(IMG_INIT_PNG);  // here, not on the first worker thread that reads a picture
#ifdef __GLIBC__
  // The pixels of a picture or a copy are large blocks, released when the picture is not
  // drawn for a while: mapped each on its own, they go back to the system when freed. Left to
  // itself the allocator raises this bound after the first such block is freed, and later
  // ones then stay in the heap, spread between smaller blocks.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

Painter::~Painter() {
  for (auto& [path, d] : decoding_)
    if (SDL_Surface* s = d.get().surface) SDL_FreeSurface(s);
  forget_textures();
}

void Painter::forget_textures() {
  for (auto& [path, pic] : pictures_)
    if (pic.texture) SDL_DestroyTexture(pic.texture);
  pictures_.clear();
  for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
  scaled_.clear();
  for (auto& [key, block] : texts_)
    if (block.texture) SDL_DestroyTexture(block.texture);
  texts_.clear();
  forget_resolved();
  backdrop_.clear();
  drawn_valid_ = false;
}

std::size_t Painter::pictures_kept() const {
  return static_cast<std::size_t>(std::count_if(pictures_.begin(), pictures_.end(), [](auto& kv) {
    return kv.second.texture || kv.second.let_go;
  }));
}

std::size_t Painter::pictures_at_own_size() const {
  return static_cast<std::size_t>(std::count_if(pictures_.begin(), pictures_.end(),
                                                [](auto& kv) { return kv.second.texture; }));
}

void Painter::log_once(const std::string& key, const std::string& text) {
  if (logged_.insert(key).second) log_(text);
}

void Painter::start_decoding(const DrawList& list) {
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind != DrawItem::Kind::Picture) continue;
    if (Picture* pic = resolved(item, i)) {
      pic->used_ms = now_ms_;
      continue;
    }
    if (auto it = pictures_.find(item.what); it != pictures_.end()) {
      it->second.used_ms = now_ms_;
      continue;
    }
    if (decoding_.count(item.what)) continue;
    std::filesystem::path file = picture_file(assets_.dir(), item.what);
    if (file.empty() || !assets_.exists(file)) continue;
    decoding_[item.what] = std::async(kDecoding, [file] {
      SDL_Surface* s = read_picture(file);
      return Decoded{s, s && opaque(s)};
    });
  }
}

Painter::Picture& Painter::picture(const std::string& path) {
  auto it = pictures_.find(path);
  if (it != pictures_.end()) return it->second;
  Picture pic;
  if (auto d = decoding_.find(path); d != decoding_.end()) {
    Decoded decoded = d->second.get();
    decoding_.erase(d);
    if (decoded.surface) {
      pic.texture = SDL_CreateTextureFromSurface(renderer_, decoded.surface);
      pic.opaque = decoded.opaque;
      pic.w = decoded.surface->w;
      pic.h = decoded.surface->h;
      pic.pixels = long(decoded.surface->w) * decoded.surface->h;
      SDL_FreeSurface(decoded.surface);
    }
    if (!pic.texture)
      log_once("pic:" + path, "cannot read picture " + path + ": " + IMG_GetError());
  } else {
    log_once("pic:" + path, "no picture file for " + path);
  }
  if (pic.texture) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  pic.used_ms = pic.own_used_ms = now_ms_;
  return pictures_[path] = pic;
}

SDL_Texture* Painter::own_texture(const std::string& path, Picture& pic) {
  if (pic.texture || !pic.let_go) return pic.texture;
  pic.let_go = false;
  std::filesystem::path file = picture_file(assets_.dir(), path);
  if (SDL_Surface* s = file.empty() ? nullptr : read_picture(file)) {
    if (s->w == pic.w && s->h == pic.h) pic.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (!pic.texture) {
    log_once("pic:" + path, "cannot read picture " + path + " again: " + IMG_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  pic.own_used_ms = now_ms_;
  return pic.texture;
}

Painter::Picture* Painter::resolved(const DrawItem& item, std::size_t index) {
  if (index >= resolved_.size()) return nullptr;
  Resolved& r = resolved_[index];
  if (r.generation != generation_ || r.what != item.what) return nullptr;
  return r.picture;
}

Painter::Picture& Painter::resolve(const DrawItem& item, std::size_t index) {
  if (Picture* pic = resolved(item, index)) return *pic;
  if (index >= resolved_.size()) resolved_.resize(index + 1);
  Resolved& r = resolved_[index];
  r.what.assign(item.what);
  r.picture = &picture(item.what);
  r.generation = generation_;
  return *r.picture;
}

Painter::Scaled* Painter::recent_copy(Picture& pic, int w, int h, SDL_Color tint) {
  if (pic.generation != generation_) return nullptr;
  for (const RecentCopy& r : pic.recent)
    if (r.copy && r.w == w && r.h == h && r.rgb == rgb(tint)) return r.copy;
  return nullptr;
}

void Painter::remember_copy(Picture& pic, int w, int h, SDL_Color tint, Scaled* copy) {
  if (pic.generation != generation_) {
    pic.recent = {};
    pic.generation = generation_;
  }
  pic.recent[pic.next_recent] = {w, h, rgb(tint), copy};
  pic.next_recent = (pic.next_recent + 1) % pic.recent.size();
}

void Painter::release_unused(const DrawList& shown) {
  std::uint64_t now = now_ms_ = clock_();
  if (release_checked_ms_ != 0 && now < release_checked_ms_ + kReleaseCheckMs) return;
  release_checked_ms_ = now;
  for (std::size_t i = 0; i < shown.items.size(); ++i) {
    const DrawItem& item = shown.items[i];
    if (item.kind != DrawItem::Kind::Picture) continue;
    if (Picture* pic = resolved(item, i))
      pic->used_ms = now;
    else if (auto it = pictures_.find(item.what); it != pictures_.end())
      it->second.used_ms = now;
    keep_scaled(item, i);
  }
  auto stale = [now](std::uint64_t used, long pixels) {
    return pixels >= kLargePixels && used + kPictureHoldMs < now;
  };
  // A picture that could not be read stays known as such, so that it is not tried again.
  std::size_t released = std::erase_if(pictures_, [&](auto& kv) {
    const Picture& pic = kv.second;
    if ((!pic.texture && !pic.let_go) || !stale(pic.used_ms, pic.pixels)) return false;
    if (pic.texture) SDL_DestroyTexture(pic.texture);
    return true;
  });
  // The copies of one drawn through them alone hold its place.
  for (auto& [path, pic] : pictures_) {
    if (!software_ || !pic.texture || pic.pixels < kLargePixels ||
        pic.own_used_ms + kOwnPixelsHoldMs >= now || pic.copy_used_ms + kOwnPixelsHoldMs < now)
      continue;
    SDL_DestroyTexture(pic.texture);
    pic.texture = nullptr;
    pic.let_go = true;
    ++released;
  }
  released += std::erase_if(scaled_, [&](auto& kv) {
    if (!stale(kv.second.used_ms, kv.second.pixels)) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  if (released) forget_resolved();
  if (backdrop_used_ms_ + kPictureHoldMs < now) backdrop_.clear();
#ifdef __GLIBC__
  // The pixels of pictures read on worker threads lie in those threads' heaps, which do not
  // give freed memory back by themselves.
  if (released) malloc_trim(0);
#endif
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

SDL_FRect Painter::text_rect(const DrawItem& item, LangCode lang, const TextBlock& b) {
  float x = item.rect.x;
  Align align = start_aligned(item, lang);
  if (align == Align::Center) x += (item.rect.w - static_cast<float>(b.w)) / 2;
  if (align == Align::Right) x += item.rect.w - static_cast<float>(b.w);
  float y = item.middle ? item.rect.y + (item.rect.h - static_cast<float>(b.h)) / 2 : item.rect.y;
  return {std::round(x), std::round(y), static_cast<float>(b.w), static_cast<float>(b.h)};
}

void Painter::draw_text(const DrawItem& item, LangCode lang) {
  const TextBlock& b = text(item, lang);
  if (!b.texture) return;
  SDL_Color c = sdl_color(item.color);
  SDL_SetTextureColorMod(b.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(b.texture, c.a);
  SDL_FRect dst = text_rect(item, lang, b);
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

const std::string& Painter::scaled_key(const std::string& path, int w, int h, SDL_Color tint) {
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
  return key;
}

SDL_Texture* Painter::scaled(const std::string& path, SDL_Texture* tex, int w, int h,
                             SDL_Color tint, Scaled*& kept) {
  const std::string& key = scaled_key(path, w, h, tint);
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.used = frame_;
    it->second.used_ms = now_ms_;
    kept = &it->second;
    return it->second.texture;
  }
  // Only a size already drawn in the frame before is worth keeping a copy of: a growing
  // sprite is not. A large picture (a background at the window's size) is kept at once: it
  // stays, and its own pixels can then go. A picture is drawn through a copy all the same,
  // dropped after this frame: scaling straight onto the frame blends differently by a shade,
  // and a frame must not depend on which copies earlier frames left behind.
  std::uint64_t& seen = sizes_seen_[key];
  bool stable = (seen + 1 >= frame_ && seen != 0) || long(w) * h >= kLargePixels;
  seen = frame_;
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
  if (stable) {
    // A kept copy is moved into a streaming texture, whose pixels the painter can read where
    // it draws the copy by hand.
    if (SDL_Texture* readable = streaming_copy(w, h)) {
      SDL_DestroyTexture(copy);
      copy = readable;
    }
  }
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  if (stable)
    kept = &(scaled_[key] = {copy, long(w) * h, frame_, now_ms_, nullptr});
  else
    passing_.push_back(copy);
  return copy;
}

bool Painter::scaled_size(const DrawItem& item, const Picture& pic, int& w, int& h) const {
  if (!software_ || (!pic.texture && !pic.let_go)) return false;
  w = static_cast<int>(std::lround(item.rect.w));
  h = static_cast<int>(std::lround(item.rect.h));
  return (w != pic.w || h != pic.h) && w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

void Painter::keep_scaled(const DrawItem& item, std::size_t index) {
  if (Picture* known = resolved(item, index)) {
    int w = 0, h = 0;
    if (!scaled_size(item, *known, w, h)) return;
    if (Scaled* copy = recent_copy(*known, w, h, sdl_color(item.color))) {
      copy->used = frame_;
      copy->used_ms = now_ms_;
      known->copy_used_ms = now_ms_;
      return;
    }
  }
  auto pic = pictures_.find(item.what);
  int w = 0, h = 0;
  if (pic == pictures_.end() || !scaled_size(item, pic->second, w, h)) return;
  const std::string& key = scaled_key(item.what, w, h, sdl_color(item.color));
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.used = frame_;
    it->second.used_ms = now_ms_;
    pic->second.copy_used_ms = now_ms_;
  }
  if (auto it = sizes_seen_.find(key); it != sizes_seen_.end()) it->second = frame_;
}

void Painter::draw_picture(const DrawItem& item, std::size_t index) {
  Picture& pic = resolve(item, index);
  if (!pic.texture && !pic.let_go) return;
  SDL_FRect dst{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
  SDL_Color c = sdl_color(item.color);
  // An opaque picture drawn whole is copied: blending it would only cost time.
  SDL_BlendMode blend = pic.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  if (scaled_size(item, pic, w, h)) {
    // Scaled on the fly or from a copy, the picture covers the same whole pixels, so that
    // a frame does not depend on which copies earlier frames left behind.
    dst = {std::round(item.rect.x), std::round(item.rect.y), float(w), float(h)};
    // A tinted copy has its tint: a picture shared by buttons of different tints (a
    // chosen class) is then drawn without changing its colour from item to item, which
    // would make the renderer map its blits afresh.
    Scaled* kept = recent_copy(pic, w, h, c);
    if (kept) {
      kept->used = frame_;
      kept->used_ms = now_ms_;
      tex = kept->texture;
    } else {
      // The picture's own pixels are needed only for a copy not kept yet.
      SDL_Texture* own = nullptr;
      if (!scaled_.count(scaled_key(item.what, w, h, c))) {
        own = own_texture(item.what, pic);
        if (!own) return;
        pic.own_used_ms = now_ms_;
      }
      tex = scaled(item.what, own, w, h, c, kept);
      if (kept) remember_copy(pic, w, h, c, kept);
    }
    if (kept) pic.copy_used_ms = now_ms_;
    if (tex) c.r = c.g = c.b = 255;
    if (kept && by_hand(*kept, dst, blend, c)) return;
  }
  if (!tex) {
    tex = own_texture(item.what, pic);
    if (!tex) return;
    pic.own_used_ms = now_ms_;
  }
  SDL_SetTextureBlendMode(tex, blend);
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Painter::streaming_copy(int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!t) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_UnlockTexture(t);
  if (read) return t;
  SDL_DestroyTexture(t);
  return nullptr;
}

bool Painter::by_hand(Scaled& copy, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color c) {
  if (!output_) return false;
  void* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
  Uint32 format = 0;
  SDL_QueryTexture(copy.texture, &format, nullptr, &w, &h);
  if (format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) != 0)
    return false;
  const auto* argb = static_cast<const Uint32*>(pixels);
  bool drawn = false;
  if (blend == SDL_BLENDMODE_NONE) {
    drawn = copy_opaque(renderer_, output_, argb, pitch / 4, w, h, dst);
  } else if (c.a == 255) {
    // At full alpha SDL takes a blitter of another rounding.
    drawn = blend_full(renderer_, output_, argb, pitch / 4, w, h, dst);
  } else {
    if (!copy.by_hand) copy.by_hand = std::make_unique<BlendSource>(argb, w, h, pitch / 4);
    drawn = blend_copy(renderer_, output_, *copy.by_hand, dst, c);
  }
  SDL_UnlockTexture(copy.texture);
  if (drawn) ++blended_by_hand_;
  return drawn;
}

void Painter::set_output(SDL_Surface* surface) {
  output_ = nullptr;
  backdrop_.clear();
  if (!surface || !software_) return;
  // Checked once for each pixel format: the probe gives the same answer every time.
  static std::mutex checked_mutex;
  static std::map<Uint32, bool> checked;
  std::lock_guard lock(checked_mutex);
  Uint32 format = surface->format->format;
  auto it = checked.find(format);
  if (it == checked.end()) {
    std::string why;
    it = checked.emplace(format, blend_copy_matches_sdl(format, why)).first;
    if (!it->second)
      log_("pictures are blended by SDL: blending them by hand differs on " +
           std::string(SDL_GetPixelFormatName(format)) + " (" + why + ")");
  }
  if (it->second) output_ = surface;
}

void Painter::draw_item(const DrawItem& item, std::size_t index, LangCode lang) {
  switch (item.kind) {
    case DrawItem::Kind::Picture:
      draw_picture(item, index);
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

SDL_Rect Painter::bounds(const DrawItem& item, LangCode lang) {
  const Rect& r = item.rect;
  if (item.kind == DrawItem::Kind::Text) {
    const TextBlock& b = text(item, lang);
    SDL_FRect t = text_rect(item, lang, b);
    return cover(t.x, t.y, t.x + t.w, t.y + t.h);
  }
  if (item.kind == DrawItem::Kind::Mesh) {
    if (item.vertices.empty()) return {0, 0, 0, 0};
    float x0 = item.vertices[0].x, x1 = x0, y0 = item.vertices[0].y, y1 = y0;
    for (Vec2 v : item.vertices) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    return cover(x0, y0, x1, y1);
  }
  return cover(r.x, r.y, r.x + r.w, r.y + r.h);
}

void Painter::prepare(const DrawList& list, LangCode lang) {
  ++frame_;
  now_ms_ = clock_();
  // New pictures are read on worker threads while the texts are laid out here.
  start_decoding(list);
  next_drawn_.clear();
  for (const DrawItem& item : list.items) next_drawn_.push_back(bounds(item, lang));
}

void Painter::draw_whole(const DrawList& list, LangCode lang) {
  SDL_Color bg = sdl_color(list.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  for (std::size_t i = 0; i < list.items.size(); ++i) draw_item(list.items[i], i, lang);
}

void Painter::finish_frame(LangCode lang) {
  std::swap(drawn_, next_drawn_);
  drawn_valid_ = true;
  drawn_lang_ = lang;
  for (SDL_Texture* copy : passing_) SDL_DestroyTexture(copy);
  passing_.clear();
  // Scaled copies and texts not shown in this frame are dropped once many have gathered.
  if (scaled_.size() > 32) {
    std::size_t dropped = std::erase_if(scaled_, [this](auto& kv) {
      if (kv.second.used == frame_) return false;
      SDL_DestroyTexture(kv.second.texture);
      return true;
    });
    if (dropped) forget_resolved();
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

void Painter::paint(const DrawList& list, LangCode lang) {
  unchanged_runs_.clear();
  prepare(list, lang);
  draw_whole(list, lang);
  finish_frame(lang);
}

void Painter::paint_changes(const DrawList& last, const DrawList& list, LangCode lang,
                            std::vector<SDL_Rect>& damage) {
  damage.clear();
  SDL_Rect screen{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
  bool whole = !drawn_valid_ || drawn_lang_ != lang || drawn_.size() != last.items.size() ||
               !(last.background == list.background);
  if (whole) {
    paint(list, lang);
    damage.push_back(screen);
    return;
  }
  prepare(list, lang);
  // The items both lists end with stay as they are, at other places when items came or went
  // before them (the question and the buttons drawn over the sparks of a firework).
  const std::size_t old_n = last.items.size(), new_n = list.items.size();
  std::size_t tail = 0;
  if (old_n != new_n)
    while (tail < old_n && tail < new_n &&
           last.items[old_n - 1 - tail] == list.items[new_n - 1 - tail])
      ++tail;
  const std::size_t old_end = old_n - tail, new_end = new_n - tail;
  // Before them, an item that differs from the one drawn at its place in the last list damages
  // where either is drawn; an item only one of the lists has, where it is drawn. Each item
  // counts the frames in a row it has stayed as it is.
  auto run_after = [this](std::size_t old_place) {
    std::uint32_t run = old_place < unchanged_runs_.size() ? unchanged_runs_[old_place] : 0;
    return std::min<std::uint32_t>(run + 1, kBackdropSettleFrames);
  };
  runs_next_.assign(new_n, 0);
  changed_.assign(new_n, 0);
  damage_grid_.reset(screen.w, screen.h);
  for (std::size_t i = 0; i < std::max(old_end, new_end); ++i) {
    bool old = i < old_end, now = i < new_end;
    if (old && now && last.items[i] == list.items[i]) {
      runs_next_[i] = run_after(i);
      continue;
    }
    if (old) damage_grid_.mark(drawn_[i]);
    if (now) {
      damage_grid_.mark(next_drawn_[i]);
      changed_[i] = 1;
    }
  }
  for (std::size_t j = 0; j < tail; ++j) runs_next_[new_end + j] = run_after(old_end + j);
  std::swap(unchanged_runs_, runs_next_);
  if (tail > 0)
    backdrop_.move_places(
        old_end, static_cast<std::ptrdiff_t>(new_end) - static_cast<std::ptrdiff_t>(old_end));
  damage_grid_.rects(damage, kDamageSlack);
  long area = 0;
  for (const SDL_Rect& r : damage) area += long(r.w) * r.h;
  if (area * 2 > long(screen.w) * screen.h) {
    // Repainting most of the output piece by piece costs more than repainting it whole.
    damage.assign(1, screen);
    draw_whole(list, lang);
    unchanged_runs_.clear();
    finish_frame(lang);
    return;
  }
  const bool backdrop = use_backdrop(list, lang);
  SDL_Color bg = sdl_color(list.background);
  // First the part under what is drawn over the backdrop, rectangle by rectangle.
  layered_.assign(damage.size(), 0);
  for (std::size_t k = 0; k < damage.size(); ++k) {
    const SDL_Rect& r = damage[k];
    SDL_RenderSetClipRect(renderer_, &r);
    // Where every item the backdrop holds lies below every other item drawn here, it gives
    // this rectangle up to the others.
    bool layered = backdrop;
    bool other_seen = false;
    for (std::size_t i = 0; i < list.items.size() && layered; ++i) {
      if (!overlap(next_drawn_[i], r)) continue;
      if (!backdrop_.holds_item(i))
        other_seen = true;
      else if (other_seen)
        layered = false;
    }
    layered_[k] = layered;
    if (layered && backdrop_.covers(r)) {
      backdrop_.restore(renderer_, output_, r);
      continue;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &r);
    for (std::size_t i = 0; i < list.items.size(); ++i)
      if ((!layered || backdrop_.holds_item(i)) && overlap(next_drawn_[i], r))
        draw_item(list.items[i], i, lang);
    if (layered) backdrop_.save(renderer_, output_, r);
  }
  // Then, item by item, what lies over the backdrop (the rectangles do not overlap). An item
  // that moved lies wholly within the damage and is drawn once, unless part of it is in a
  // rectangle repainted whole above; one that stayed is drawn in each rectangle it reaches.
  if (backdrop) {
    // The clip rectangle set last: a rectangle's place in damage, or none.
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t clip = damage.size() - 1;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      if (backdrop_.holds_item(i)) continue;
      bool once = changed_[i];
      bool reaches = false;
      for (std::size_t k = 0; k < damage.size(); ++k) {
        if (!overlap(next_drawn_[i], damage[k])) continue;
        if (!layered_[k]) once = false;
        reaches = reaches || layered_[k];
      }
      if (!reaches) continue;
      if (once) {
        if (clip != kNone) SDL_RenderSetClipRect(renderer_, nullptr);
        clip = kNone;
        draw_item(list.items[i], i, lang);
        continue;
      }
      for (std::size_t k = 0; k < damage.size(); ++k) {
        if (!layered_[k] || !overlap(next_drawn_[i], damage[k])) continue;
        if (clip != k) SDL_RenderSetClipRect(renderer_, &damage[k]);
        clip = k;
        draw_item(list.items[i], i, lang);
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // What was not drawn keeps its scaled copy as if it had been.
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (list.items[i].kind != DrawItem::Kind::Picture) continue;
    if (backdrop_.holds_item(i) ||
        std::none_of(damage.begin(), damage.end(),
                     [&](const SDL_Rect& r) { return overlap(next_drawn_[i], r); }))
      keep_scaled(list.items[i], i);
  }
  finish_frame(lang);
}

bool Painter::use_backdrop(const DrawList& list, LangCode lang) {
  if (!output_ || !Backdrop::direct(renderer_, output_)) {
    backdrop_.clear();
    return false;
  }
  // Kept for the items that have stayed as they are for a few frames (an item that moves may
  // happen to equal the one at its place the frame before, but not for long), when something
  // that moves is drawn over them and nothing that moves lies under them: the board under the
  // sparks of a firework, not the buttons over them nor a board a balloon rises behind.
  moving_.clear();
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (unchanged_runs_[i] < kBackdropSettleFrames) moving_.push_back(i);
  still_.assign(list.items.size(), 0);
  std::size_t steady = 0;
  for (std::size_t j = 0; !moving_.empty() && j < moving_.back(); ++j) {
    if (unchanged_runs_[j] < kBackdropSettleFrames) continue;
    bool clear = true;
    for (std::size_t k = 0; k < moving_.size() && moving_[k] < j && clear; ++k)
      clear = !overlap(next_drawn_[moving_[k]], next_drawn_[j]);
    still_[j] = clear;
    steady += clear;
  }
  if (!backdrop_.holds(list, lang, output_) || backdrop_.items() < steady) {
    if (steady == 0) {
      backdrop_.clear();
      return false;
    }
    backdrop_.start(list, still_, lang, output_);
  }
  backdrop_used_ms_ = now_ms_;
  return true;
}

}  // namespace eng::sdl
