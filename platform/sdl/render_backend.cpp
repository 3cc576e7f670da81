#include "platform/sdl/render_backend.h"

#include <SDL_image.h>

#include <iostream>
#include <stdexcept>

#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/system.h"
#include "platform/store.h"
#include "state/DisplayLanguage.h"

namespace eng::sdl {

SdlRenderBackend::SdlRenderBackend(std::filesystem::path dir)
    : dir_(std::move(dir)), assets_(data_root() / "assets") {
  // Nothing here needs a display: the software renderer draws into a surface.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("SDL does not start: ") + SDL_GetError());
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) throw std::runtime_error("cannot make " + dir_.string() + ": " + ec.message());
}

SdlRenderBackend::~SdlRenderBackend() {
  free_canvas();
  SDL_Quit();
}

void SdlRenderBackend::attach(Engine& engine) {
  engine_ = &engine;
  ScriptableBackend::attach(engine);
}

bool SdlRenderBackend::resource_exists(ResourceKind kind, const std::string& path) {
  if (kind == ResourceKind::Sound)
    return !assets_.clip(code(language_of_tag(language())), path).empty();
  if (kind == ResourceKind::Picture) return assets_.picture_exists(path);
  return true;
}

// The game's log lines are in the trace already.
void SdlRenderBackend::log(const std::string&) {}

void SdlRenderBackend::free_canvas() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (canvas_) SDL_FreeSurface(canvas_);
  renderer_ = nullptr;
  canvas_ = nullptr;
}

void SdlRenderBackend::make_canvas() {
  if (canvas_ && canvas_->w == screen_width() && canvas_->h == screen_height()) return;
  free_canvas();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  canvas_ = SDL_CreateRGBSurfaceWithFormat(0, screen_width(), screen_height(), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  if (canvas_) renderer_ = SDL_CreateSoftwareRenderer(canvas_);
  if (!renderer_) {
    std::string why = SDL_GetError();
    free_canvas();
    throw std::runtime_error("cannot draw off screen: " + why);
  }
  // What the renderer itself has to say (a missing font or picture file) goes to stderr.
  painter_ = std::make_unique<Painter>(
      renderer_, assets_, [](const std::string& t) { std::cerr << "kidsums: " << t << '\n'; });
}

void SdlRenderBackend::paint() {
  if (!engine_) return;
  make_canvas();
  build_draw_list(*engine_, list_);
  painter_->paint(list_, language_of_tag(language()));
  SDL_RenderFlush(renderer_);
}

std::string SdlRenderBackend::screenshot(const std::string& name) {
  if (!engine_) return "";
  paint();
  std::filesystem::path file = dir_ / (name + ".png");
  if (IMG_SavePNG(canvas_, file.c_str()) != 0) {
    log("cannot write " + file.string() + ": " + IMG_GetError());
    return "";
  }
  return file.string();
}

}  // namespace eng::sdl
