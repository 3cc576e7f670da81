// Draws a frame's draw list with an SDL renderer: pictures from assets/ (read on worker
// threads, released once not drawn for a while), panels, texts (kept as textures while they
// are shown), line meshes. On the software renderer it can repaint only what changed since the
// list it drew last.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/backdrop.h"
#include "platform/sdl/blend_copy.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

class Painter {
 public:
  using LogFn = std::function<void(const std::string&)>;
  Painter(SDL_Renderer* renderer, Assets& assets, LogFn log);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  using ClockFn = std::function<std::uint64_t()>;  // milliseconds
  // How long a large picture (a background) not drawn is kept. Small ones are kept: read
  // again and again as they come and go, they would cost more than they save.
  static constexpr std::uint64_t kPictureHoldMs = 2000;
  static constexpr long kLargePixels = 512 * 512;
  // How often release_unused looks for pictures to release: far within the hold, yet not
  // every frame, for it looks up every item shown.
  static constexpr std::uint64_t kReleaseCheckMs = 250;
  // On the software renderer a large picture drawn only through its copies at other sizes for
  // this long (a background at the window's size) lets its own pixels go; they are read again
  // when a new size is drawn (a resize).
  static constexpr std::uint64_t kOwnPixelsHoldMs = 500;
  // Damaged rectangles are joined while their bounding box covers at most this many pixels
  // more: repainting four tiles more costs about as much as one more rectangle.
  static constexpr long kDamageSlack = 4 * DamageGrid::kTile * DamageGrid::kTile;
  // An item unchanged for this many partial repaints in a row counts as still: the output
  // under the still items is kept (the backdrop) and copied back where what moves is repainted.
  static constexpr std::uint32_t kBackdropSettleFrames = 8;

  // Clears the output and draws the list on it; the display language picks the fonts.
  void paint(const DrawList& list, LangCode lang);
  // Draws the list over the output, which shows last as this painter drew it, repainting only
  // the areas where the two lists differ; damage gets those areas (empty: nothing changed).
  // The whole output is repainted when in doubt: nothing drawn yet, the textures or the
  // language changed since, or most of the output changed.
  void paint_changes(const DrawList& last, const DrawList& list, LangCode lang,
                     std::vector<SDL_Rect>& damage);
  // Releases the large pictures and scaled copies neither in shown nor drawn for
  // kPictureHoldMs; they are read again when a list needs them.
  void release_unused(const DrawList& shown);
  // Drops every texture (after the renderer lost them).
  void forget_textures();
  void set_clock(ClockFn clock) { clock_ = std::move(clock); }
  // The surface the software renderer draws on (null: unknown): faded copies of pictures are
  // then blended on it by hand, and opaque ones copied, where that gives SDL's bytes on its
  // pixel format.
  void set_output(SDL_Surface* surface);
  // Scaled copies of pictures kept (on the software renderer), the pictures kept, and those of
  // them kept at their own size (the others only through their copies).
  std::size_t scaled_copies() const { return scaled_.size(); }
  std::size_t pictures_kept() const;
  std::size_t pictures_at_own_size() const;
  // Copies drawn by hand so far.
  std::size_t blended_by_hand() const { return blended_by_hand_; }
  // The still items whose pixels are kept (0: none), and the bytes kept for them.
  std::size_t backdrop_items() const { return backdrop_.items(); }
  std::size_t backdrop_bytes() const { return backdrop_.bytes(); }

 private:
  struct TextBlock {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;
    long pixels = 0;
    std::uint64_t used = 0;
    std::uint64_t used_ms = 0;
    std::unique_ptr<BlendSource> by_hand;  // its pixels, laid out when first blended by hand
  };
  // A kept copy of a picture, by its size and its colour (not its alpha: the copies have none
  // of their own).
  struct RecentCopy {
    int w = 0, h = 0;
    Uint32 rgb = 0;
    Scaled* copy = nullptr;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;  // null: not readable, or let go while its copies serve
    int w = 0, h = 0;
    long pixels = 0;
    bool opaque = false;  // drawn without blending when untinted by alpha
    bool let_go = false;  // its own pixels let go (its copies kept)
    std::uint64_t used_ms = 0;
    std::uint64_t own_used_ms = 0;   // drawn or scaled from its own pixels
    std::uint64_t copy_used_ms = 0;  // drawn through a kept copy
    // The copies it was drawn through last (the sparks of a burst: one for each of their
    // colours), found without building their key; they hold while generation is current.
    std::array<RecentCopy, 8> recent{};
    std::size_t next_recent = 0;
    std::uint64_t generation = 0;
  };
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
  };
  // The picture of the item at a place of the list drawn last, found again without a look-up
  // by name while the item at that place keeps its picture.
  struct Resolved {
    std::string what;
    Picture* picture = nullptr;
    std::uint64_t generation = 0;
  };
  Picture& picture(const std::string& path);
  // The item's picture when its entry still holds for this item, else null.
  Picture* resolved(const DrawItem& item, std::size_t index);
  // The item's picture, found anew unless its entry still holds.
  Picture& resolve(const DrawItem& item, std::size_t index);
  // A kept copy of the picture at that size and tint drawn recently, or null.
  Scaled* recent_copy(Picture& pic, int w, int h, SDL_Color tint);
  void remember_copy(Picture& pic, int w, int h, SDL_Color tint, Scaled* copy);
  // The size a picture is drawn at on the software renderer when it differs from its own.
  bool scaled_size(const DrawItem& item, const Picture& pic, int& w, int& h) const;
  // The picture's own pixels as a texture, read again if they were let go; null if unreadable.
  SDL_Texture* own_texture(const std::string& path, Picture& pic);
  void draw_picture(const DrawItem& item, std::size_t index);
  // Draws a kept copy by hand, opaque or blended with the alpha c.a; false: SDL is to draw it.
  bool by_hand(Scaled& copy, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color c);
  // The render target, just drawn, as a streaming texture; null where that fails.
  SDL_Texture* streaming_copy(int w, int h);
  // The copy of a picture at that size and tint; kept gets it when it is kept for later frames.
  SDL_Texture* scaled(const std::string& path, SDL_Texture* tex, int w, int h, SDL_Color tint,
                      Scaled*& kept);
  // Marks the scaled copy an item is drawn through as in use without drawing it.
  void keep_scaled(const DrawItem& item, std::size_t index);
  // Pictures or copies were released: what the items found before may be gone.
  void forget_resolved() { ++generation_; }
  const std::string& scaled_key(const std::string& path, int w, int h, SDL_Color tint);
  const TextBlock& text(const DrawItem& item, LangCode lang);
  SDL_FRect text_rect(const DrawItem& item, LangCode lang, const TextBlock& b);
  void draw_text(const DrawItem& item, LangCode lang);
  void draw_mesh(const DrawItem& item);
  void draw_item(const DrawItem& item, std::size_t index, LangCode lang);
  // Decodes the new pictures, lays the texts out and notes where each item is drawn.
  void prepare(const DrawList& list, LangCode lang);
  SDL_Rect bounds(const DrawItem& item, LangCode lang);
  void draw_whole(const DrawList& list, LangCode lang);
  // Whether a partial repaint of list draws over the backdrop; starts it anew (for the still
  // items under what moves) or lets it go as the list goes on.
  bool use_backdrop(const DrawList& list, LangCode lang);
  void finish_frame(LangCode lang);
  void log_once(const std::string& key, const std::string& text);

  SDL_Renderer* renderer_;
  Assets& assets_;
  LogFn log_;
  TextRenderer text_renderer_;
  ClockFn clock_;
  std::uint64_t now_ms_ = 0;
  void start_decoding(const DrawList& list);
  std::map<std::string, Picture> pictures_;
  // Pictures being read from their files on worker threads.
  std::map<std::string, std::future<Decoded>> decoding_;
  std::map<std::string, TextBlock> texts_;
  // The software renderer scales pictures slowly: a picture drawn at the same size frame after
  // frame is scaled once into a copy of that size (the last use kept for each).
  bool software_ = false;
  SDL_Surface* output_ = nullptr;  // set where blending by hand matches SDL
  std::size_t blended_by_hand_ = 0;
  std::map<std::string, Scaled> scaled_;
  std::map<std::string, std::uint64_t> sizes_seen_;  // (picture, size) -> last frame drawn
  std::vector<SDL_Texture*> passing_;  // copies of sizes not seen before, for this frame only
  std::set<std::string> logged_;
  std::uint64_t frame_ = 0;
  // Kept from frame to frame so that drawing what is cached allocates nothing: the key of the
  // text or scaled copy being looked up, the vertices of a mesh.
  std::string key_;
  std::vector<SDL_Vertex> vertices_;
  // Where the items of the list drawn last were drawn, and of the list being drawn; whether
  // the output shows the last list whole, and in which language its texts were drawn.
  std::vector<SDL_Rect> drawn_, next_drawn_;
  DamageGrid damage_grid_;
  // By the place of the item in the list drawn last; an entry holds while its generation is
  // the current one.
  std::vector<Resolved> resolved_;
  std::uint64_t generation_ = 1;
  std::uint64_t release_checked_ms_ = 0;
  bool drawn_valid_ = false;
  std::string drawn_lang_ = "en";
  // The output under the items that stay still, on the surface drawn on directly; for each
  // place in the list, the partial repaints in a row that found its item unchanged (up to
  // kBackdropSettleFrames; none known after a whole repaint), and whether it counts as still.
  Backdrop backdrop_;
  std::vector<std::uint32_t> unchanged_runs_, runs_next_;
  std::vector<char> still_;
  std::vector<std::size_t> moving_;  // the places of the items that are not
  // For each place in the list being drawn, whether its item damaged where it is drawn; for
  // each damaged rectangle, whether the backdrop lies under all else drawn there.
  std::vector<char> changed_, layered_;
  std::uint64_t backdrop_used_ms_ = 0;
};

}  // namespace eng::sdl
