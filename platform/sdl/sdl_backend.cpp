#include "platform/sdl/sdl_backend.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "platform/clip_length.h"
#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/sdl/system.h"
#include "platform/store.h"

namespace eng::sdl {

namespace {
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr int kIdleWaitMs = 100;

// Whether the machine has a GPU to draw with: on Linux a DRM render node; KIDSUMS_RENDERER
// (gpu or software) decides instead when set.
bool gpu_present() {
  if (const char* r = std::getenv("KIDSUMS_RENDERER"); r && *r) return std::string(r) != "software";
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}
}  // namespace

SdlBackend::SdlBackend(const WindowOptions& options)
    : options_(options), assets_(data_root() / "assets") {
  if (!options_.log_file.empty()) {
    log_ = std::make_unique<LogFile>(options_.log_file);
    if (!log_->open()) notice("cannot write the log " + options_.log_file.string());
  }
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  // SDL starts with text input on at the desktop: keys would type into no field.
  SDL_StopTextInput();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = options_.width, height = options_.height;
  SDL_DisplayMode desktop;
  if (options_.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Without a window manager nothing resizes the window to the screen, while SDL reports
    // the screen's size for it: a window opened at the screen's size is what it reports.
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      width = desktop.w;
      height = desktop.h;
    }
  }
  window_ = SDL_CreateWindow("kidsums", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + why);
  }
  if (gpu_present()) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  } else {
    // Without a GPU, OpenGL would run on a software rasteriser that costs a tenth of a
    // second and some 70 MB to start; SDL's own software renderer draws this game's few
    // pictures in a fraction of that, straight into the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (renderer_)
    painter_ =
        std::make_unique<Painter>(renderer_, assets_, [this](const std::string& t) { notice(t); });
  else
    make_software_renderer();
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, 320, 192);
  audio_ = std::make_unique<Audio>([this](const std::string& t) { notice(t); });
  locale_ = options_.language.empty() ? preferred_locale() : options_.language;
  update_size();
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::make_software_renderer() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface) renderer_ = SDL_CreateSoftwareRenderer(surface);
  on_surface_ = renderer_ != nullptr;
  // Where the window has no surface of its own, SDL's software renderer for the window.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_) {
    painter_ =
        std::make_unique<Painter>(renderer_, assets_, [this](const std::string& t) { notice(t); });
    if (on_surface_) painter_->set_output(surface);
  }
  dirty_ = true;
}

void SdlBackend::attach(Engine& engine) {
  engine_ = &engine;
  own_ads_ = std::make_unique<NoneAdNetwork>(engine);
}

std::string SdlBackend::system_language() {
  return locale_;
}

LangCode SdlBackend::lang_code() const {
  return options_.language_code ? options_.language_code(locale_) : "en";
}

bool SdlBackend::resource_exists(ResourceKind kind, const std::string& path) {
  if (kind == ResourceKind::Sound) return !assets_.clip(std::string(lang_code()), path).empty();
  if (kind == ResourceKind::Picture) return assets_.picture_exists(path);
  return true;
}

void SdlBackend::play_sound(const std::string& path, Vec3 at) {
  audio_->play(assets_.clip(std::string(lang_code()), path), at);
}

void SdlBackend::play_sound_sequence(const std::vector<std::string>& paths, Vec3) {
  std::vector<std::filesystem::path> files;
  for (const std::string& path : paths)
    files.push_back(assets_.clip(std::string(lang_code()), path));
  audio_->play_sequence(files);
}

double SdlBackend::clip_seconds(const std::string& path) {
  return ogg_seconds(assets_.clip(std::string(lang_code()), path));
}

void SdlBackend::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) notice("cannot open " + url + ": " + SDL_GetError());
}

void SdlBackend::log(const std::string& text) {
  if (log_) log_->write(text);
  if (options_.verbose) std::cerr << "kidsums: " << text << '\n';
}

void SdlBackend::notice(const std::string& text) {
  if (log_) log_->write(text);
  std::cerr << "kidsums: " << text << '\n';
}

std::unique_ptr<StoreStorage> SdlBackend::make_storage() {
  std::filesystem::path file = store_file();
  if (file.empty()) {
    notice(std::string("no data folder (") + SDL_GetError() +
           "); the store is kept in memory only");
    return std::make_unique<MemoryStorage>();
  }
  return std::make_unique<FileStorage>(file, [this](const std::string& t) { notice(t); });
}

void SdlBackend::update_size() {
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
  input_.set_screen(width_, height_,
                    ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.f);
}

void SdlBackend::handle(const SDL_Event& e) {
  if (input_.handle(e)) {
    input_arrived_ = true;
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (on_surface_) make_software_renderer();
        update_size();
      }
      dirty_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      painter_->forget_textures();
      dirty_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      audio_->pause();
      app_events_.push_back(AppEvent::Background);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      resumed_ = true;
      audio_->resume();
      app_events_.push_back(AppEvent::Foreground);
      dirty_ = true;  // the surface may have been lost meanwhile
      break;
    case SDL_APP_LOWMEMORY:
      audio_->release_idle();
      app_events_.push_back(AppEvent::LowMemory);
      break;
    case SDL_LOCALECHANGED:
      if (options_.language.empty()) locale_ = preferred_locale();
      dirty_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::set_text_input(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlBackend::sample_input(Input& input) {
  frame_start_ = std::chrono::steady_clock::now();
  input_arrived_ = false;
  audio_->begin_frame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    handle(e);
    // On Android a later poll may block until the app is back: the game saves first.
    if (e.type == SDL_APP_WILLENTERBACKGROUND) break;
  }
  input_.take(input);
  input.app_events.insert(input.app_events.end(), app_events_.begin(), app_events_.end());
  app_events_.clear();
}

void SdlBackend::draw(const Engine& engine) {
  // A phone takes the window's surface away in the background: nothing may be drawn on it.
  if (background_) return;
  build_draw_list(engine, next_);
  bool unchanged = next_ == shown_;
  idle_ = !dirty_ && !input_arrived_ && unchanged;
  painter_->release_unused(shown_);
  if (unchanged && !dirty_) return;
  LangCode lang = lang_code();
  bool stale = false;
  if (!on_surface_) {
    painter_->paint(next_, lang);
    SDL_RenderPresent(renderer_);
  } else {
    // A window event (an expose, a resize) may have spoilt any part of it: then all of it.
    if (dirty_) {
      painter_->paint(next_, lang);
      damage_.clear();
      damage_.push_back({0, 0, width_, height_});
    } else {
      painter_->paint_changes(shown_, next_, lang, damage_);
    }
    SDL_RenderFlush(renderer_);
    if (!damage_.empty() && SDL_UpdateWindowSurfaceRects(window_, damage_.data(),
                                                         static_cast<int>(damage_.size())) != 0)
      stale = true;  // the surface went stale: the next frame repaints it whole
  }
  std::swap(shown_, next_);
  dirty_ = stale;
  if (++presents_ == 1) {
    if (options_.timing) {
      auto now = std::chrono::system_clock::now().time_since_epoch();
      auto since = std::chrono::steady_clock::now() - options_.started;
      std::cerr << "kidsums: first frame shown at "
                << std::chrono::duration_cast<std::chrono::milliseconds>(now).count()
                << " ms since the epoch, "
                << std::chrono::duration_cast<std::chrono::milliseconds>(since).count()
                << " ms after start\n";
    }
  }
}

void SdlBackend::pace() {
  if (done()) return;
  if (idle_ || background_) {
    SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    return;
  }
  auto left = kFrame - (std::chrono::steady_clock::now() - frame_start_);
  if (left > std::chrono::milliseconds(1))
    SDL_Delay(
        static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
}

}  // namespace eng::sdl
