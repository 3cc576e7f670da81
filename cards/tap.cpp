#include "cards/tap.h"

namespace cards {

eng::GameObject* tapped_object(const eng::Engine& e) {
  const eng::Input& in = e.input();
  eng::Vec3 world = e.ScreenToWorldPoint({in.pointer.x, in.pointer.y, 0});
  eng::GameObject* hit = e.OverlapPoint({world.x, world.y});
  return hit && in.GetMouseButtonUp(0) ? hit : nullptr;
}

}  // namespace cards
