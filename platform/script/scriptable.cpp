#include "platform/script/scriptable.h"

#include "platform/clip_length.h"
#include "platform/data_root.h"
#include "platform/store.h"

namespace eng {

void ScriptableBackend::sample_input(Input& input) {
  input = next_;
  next_.end_frame();
}

double ScriptableBackend::clip_seconds(const std::string& path) {
  auto it = clip_seconds_.find(path);
  if (it == clip_seconds_.end())
    it = clip_seconds_.emplace(path, ogg_seconds(data_root() / "assets" / (path + ".ogg"))).first;
  return it->second;
}

std::unique_ptr<StoreStorage> ScriptableBackend::make_storage() {
  return std::make_unique<MemoryStorage>();
}

}  // namespace eng
