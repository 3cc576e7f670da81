#include "platform/sdl/render_backend.h"

#include <SDL_image.h>

#include <iostream>
#include <stdexcept>

#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/system.h"
#include "platform/store.h"

namespace eng::sdl {

SdlRenderBackend::SdlRenderBackend(std::filesystem::path dir, LangCodeOf language_code)
    : dir_(std::move(dir)),
      language_code_(std::move(language_code)),
      assets_(data_root() / "assets") {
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
  if (kind == ResourceKind::Sound) return !assets_.clip(std::string(lang_code()), path).empty();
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
  painter_->set_output(canvas_);
}

void SdlRenderBackend::paint() {
  if (!engine_) return;
  make_canvas();
  build_draw_list(*engine_, list_);
  painter_->paint(list_, lang_code());
  SDL_RenderFlush(renderer_);
}

namespace {

// An SDL stream that appends what is written to a string: the picture is encoded in memory
// and reaches the disk in one checked write.
SDL_RWops* memory_writer(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("cannot seek"); };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* rw, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)
        ->append(static_cast<const char*>(p), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* rw) -> int {
    SDL_FreeRW(rw);
    return 0;
  };
  return rw;
}

}  // namespace

std::string SdlRenderBackend::screenshot(const std::string& name) {
  if (!engine_) return "";
  paint();
  std::filesystem::path file = dir_ / (name + ".png");
  std::string png;
  SDL_RWops* out = memory_writer(png);
  std::string why;
  if (!out || IMG_SavePNG_RW(canvas_, out, 1) != 0) {
    why = std::string("cannot encode it: ") + IMG_GetError();
  } else {
    // A new file put in place by a rename: a link in the folder is replaced, never followed.
    try {
      replace_file(file, png);
      return file.string();
    } catch (const FileError& e) {
      why = e.what();
    }
  }
  write_failures_.push_back("cannot write " + file.string() + ": " + why);
  return "";
}

}  // namespace eng::sdl
