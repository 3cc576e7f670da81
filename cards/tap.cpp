/*
 * Hit-tests the pointer's world position and hands the object on only in a frame where button 0
 * was released.
 */
#include "cards/tap.h"

namespace kidsums {

namespace cards {

eng::GameObject* tapped_object(const eng::Engine& e) {
  const eng::Input& in = e.input();
  eng::Vec3 world = e.screen_to_world_point({in.pointer.x, in.pointer.y, 0});
  eng::GameObject* hit = e.overlap_point({world.x, world.y});
  return hit && in.get_mouse_button_up(0) ? hit : nullptr;
}

}  // namespace cards

}  // namespace kidsums
