// Renders scenario scripts off screen with the window's renderer and reads the pictures back.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/dumps.h"
#include "platform/script/runner.h"
#include "platform/sdl/render_backend.h"
#include "state/display_language.h"

namespace sdl_support {

using namespace kidsums;

// A fresh folder under the system's temporary folder, removed at the end unless
// KIDSUMS_KEEP_RENDERS is set (to look at the pictures).
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& name) {
    path = std::filesystem::temp_directory_path() /
           ("kidsums-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
  }
  ~TempDir() {
    if (std::getenv("KIDSUMS_KEEP_RENDERS")) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

struct Rendered {
  int status = -1;
  std::vector<nlohmann::json> trace;
  std::string errors;
  // Screenshot name -> file written.
  std::map<std::string, std::string> files;
};

// Runs the script on an off-screen renderer; setup registers the scenes.
inline Rendered render(const std::filesystem::path& dir, const std::vector<std::string>& lines,
                       const std::function<void(eng::Engine&)>& setup) {
  Rendered r;
  std::ostringstream out, err;
  {
    eng::sdl::SdlRenderBackend backend(dir, code_of_tag);
    eng::TraceWriter trace(out);
    eng::Engine engine(backend, &trace);
    trace.set_engine(&engine);
    setup(engine);
    eng::ScriptRunner runner(engine, backend, trace);
    add_game_dumps(runner);
    std::string script;
    for (const auto& l : lines) script += l + "\n";
    std::istringstream in(script);
    r.status = runner.run(in, err);
  }
  r.errors = err.str();
  std::istringstream lines_in(out.str());
  for (std::string l; std::getline(lines_in, l);) {
    auto j = nlohmann::json::parse(l);
    if (j["ev"] == "screenshot" && j.contains("file"))
      r.files[j["name"].get<std::string>()] = j["file"].get<std::string>();
    r.trace.push_back(std::move(j));
  }
  return r;
}

// The pixels of a PNG as 0xAARRGGBB.
struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  bool operator==(const Picture&) const = default;
};

inline Picture read_png(const std::string& file) {
  Picture p;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return p;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return p;
  p.w = c->w;
  p.h = c->h;
  p.px.resize(static_cast<std::size_t>(p.w * p.h));
  for (int y = 0; y < p.h; ++y) {
    auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
    std::copy(row, row + p.w, p.px.begin() + y * p.w);
  }
  SDL_FreeSurface(c);
  return p;
}

inline std::size_t distinct_colours(const Picture& p) {
  std::vector<std::uint32_t> v = p.px;
  std::sort(v.begin(), v.end());
  return static_cast<std::size_t>(std::unique(v.begin(), v.end()) - v.begin());
}

// The share of the pixels that have the picture's most common colour.
inline double flat_share(const Picture& p) {
  if (p.px.empty()) return 1;
  std::map<std::uint32_t, std::size_t> count;
  std::size_t most = 0;
  for (std::uint32_t c : p.px) most = std::max(most, ++count[c]);
  return static_cast<double>(most) / static_cast<double>(p.px.size());
}

inline std::size_t pixels_differing(const Picture& a, const Picture& b) {
  if (a.w != b.w || a.h != b.h) return a.px.size() + b.px.size();
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

// Ten locale tags, one per display language.
inline const std::vector<std::string> kTags = {"ru-RU", "de-DE", "it-IT", "ar-EG", "zh-CN",
                                               "fr-FR", "pt-BR", "ko-KR", "ja-JP", "en-US"};

}  // namespace sdl_support
