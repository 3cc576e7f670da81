// Draws a frame's draw list with an SDL renderer: pictures from assets/ (read once, on worker
// threads), panels, texts (kept as textures while they are shown), line meshes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

class Painter {
 public:
  using LogFn = std::function<void(const std::string&)>;
  Painter(SDL_Renderer* renderer, Assets& assets, LogFn log);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output and draws the list on it; the display language picks the fonts.
  void paint(const DrawList& list, LangCode lang);
  // Drops every texture (after the renderer lost them).
  void forget_textures();
  // Scaled copies of pictures kept (on the software renderer).
  std::size_t scaled_copies() const { return scaled_.size(); }

 private:
  struct TextBlock {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  SDL_Texture* picture(const std::string& path);
  void draw_picture(const DrawItem& item);
  SDL_Texture* scaled(const std::string& path, SDL_Texture* tex, int w, int h, SDL_Color tint);
  const TextBlock& text(const DrawItem& item, LangCode lang);
  void draw_text(const DrawItem& item, LangCode lang);
  void draw_mesh(const DrawItem& item);
  void log_once(const std::string& key, const std::string& text);

  SDL_Renderer* renderer_;
  Assets& assets_;
  LogFn log_;
  TextRenderer text_renderer_;
  void start_decoding(const DrawList& list);
  std::map<std::string, SDL_Texture*> pictures_;
  // Pictures being read from their files on worker threads.
  std::map<std::string, std::future<SDL_Surface*>> decoding_;
  std::map<std::string, TextBlock> texts_;
  // The software renderer scales pictures slowly: a picture drawn at the same size frame after
  // frame is scaled once into a copy of that size (the last use kept for each).
  bool software_ = false;
  struct Scaled {
    SDL_Texture* texture = nullptr;
    std::uint64_t used = 0;
  };
  std::map<std::string, Scaled> scaled_;
  std::map<std::string, std::uint64_t> sizes_seen_;  // (picture, size) -> last frame drawn
  std::set<std::string> logged_;
  std::uint64_t frame_ = 0;
  // Kept from frame to frame so that drawing what is cached allocates nothing: the key of the
  // text or scaled copy being looked up, the vertices of a mesh.
  std::string key_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace eng::sdl
