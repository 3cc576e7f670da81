// The browser shell of the window backend: the canvas's size in CSS pixels, and the store kept
// in IndexedDB. The store file lives in emscripten's file system under SDL's data folder, which
// the page mounts on IndexedDB (platform/web/pre.js); every save is copied there at once, in one
// IndexedDB transaction, so that a tab closed or killed meanwhile keeps the old or the new store.
#pragma once

#include <memory>

#include "platform/sdl/sdl_backend.h"

namespace eng::web {

class WebBackend : public sdl::SdlBackend {
 public:
  using sdl::SdlBackend::SdlBackend;
  std::unique_ptr<StoreStorage> make_storage() override;
};

// The canvas's size in CSS pixels, at least 320x192.
void canvas_size(int& width, int& height);

}  // namespace eng::web
