#include "platform/script/scriptable.h"

#include "platform/store.h"

namespace eng {

void ScriptableBackend::sample_input(Input& input) {
  input = next_;
  next_.end_frame();
}

std::unique_ptr<StoreStorage> ScriptableBackend::make_storage() {
  return std::make_unique<MemoryStorage>();
}

}  // namespace eng
