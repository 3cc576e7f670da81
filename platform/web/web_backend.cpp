#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/store.h"

namespace eng::web {

namespace {

// Asks the page to copy the file system's data folder to IndexedDB (platform/web/pre.js queues
// the copies, so that a save made while one runs is copied after it).
EM_JS(void, persist_data_folder, (), {
  if (Module.kidsumsPersist) Module.kidsumsPersist();
});

class IndexedDbStorage : public StoreStorage {
 public:
  explicit IndexedDbStorage(std::unique_ptr<StoreStorage> file) : file_(std::move(file)) {}
  // A store found broken is moved aside by the file storage; that is persisted too.
  StoreMap load() override {
    StoreMap values = file_->load();
    persist_data_folder();
    return values;
  }
  void write(const StoreMap& values) override {
    file_->write(values);
    persist_data_folder();
  }

 private:
  std::unique_ptr<StoreStorage> file_;
};

}  // namespace

std::unique_ptr<StoreStorage> WebBackend::make_storage() {
  return std::make_unique<IndexedDbStorage>(SdlBackend::make_storage());
}

void canvas_size(int& width, int& height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  width = std::max(320, static_cast<int>(w));
  height = std::max(192, static_cast<int>(h));
}

}  // namespace eng::web
