// The window's renderer without a window: a scenario script drives the game as in the headless
// runner, and each screenshot draws the screen as the window would, with SDL's software
// renderer into a picture, written as NAME.png.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/script/scriptable.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/painter.h"

namespace eng::sdl {

class SdlRenderBackend : public ScriptableBackend {
 public:
  // Pictures go to dir (made when missing); language_code gives the display language's code
  // for the script's locale. Throws std::runtime_error when SDL cannot start.
  SdlRenderBackend(std::filesystem::path dir, LangCodeOf language_code);
  ~SdlRenderBackend() override;

  void attach(Engine& engine) override;
  bool resource_exists(ResourceKind kind, const std::string& path) override;
  void log(const std::string& text) override;
  // Writes the picture; when it cannot be written whole, no file is named and the reason is
  // kept in write_failures().
  std::string screenshot(const std::string& name) override;
  const std::vector<std::string>& write_failures() const { return write_failures_; }
  // Draws what the screen shows now on the off-screen canvas without writing it out, as the
  // window draws a frame; a screenshot does this, then writes the picture.
  void paint();

 private:
  void make_canvas();
  void free_canvas();
  LangCode lang_code() const { return language_code_(language()); }

  std::filesystem::path dir_;
  LangCodeOf language_code_;
  Engine* engine_ = nullptr;
  Assets assets_;
  SDL_Surface* canvas_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  DrawList list_;  // rebuilt in place for every picture
  std::vector<std::string> write_failures_;
};

}  // namespace eng::sdl
