#include "platform/headless/headless_backend.h"

namespace eng {

void HeadlessBackend::sample_input(Input& input) {
  input = next_;
  // What happens in one frame only does not carry over to the next.
  next_.button_down = next_.button_up = false;
  next_.touches.clear();
  next_.escape_released = false;
}

std::unique_ptr<StoreStorage> HeadlessBackend::make_storage() {
  return std::make_unique<MemoryStorage>();
}

}  // namespace eng
