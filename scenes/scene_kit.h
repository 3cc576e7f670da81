// Pieces every scene builds the same way.
#pragma once

#include "platform/engine.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

// Pictures are drawn at 96 px per world unit: the world size of a picture of that many pixels.
inline constexpr float kPicturePixelsPerUnit = 96;
inline eng::Vec2 picture_size(float width_px, float height_px) {
  return {width_px / kPicturePixelsPerUnit, height_px / kPicturePixelsPerUnit};
}

// The scene's main camera: the object "Main Camera" 10 units in front of the scene, with an
// orthographic camera (its size and background as a camera starts with).
inline eng::GameObject& add_main_camera(eng::Engine& e) {
  eng::GameObject& cam = e.create_object(kMainCamera, {0, 0, -10});
  cam.add_camera();
  return cam;
}

// Gives the object a UI button at rect whose click runs a method of its behaviour (the
// behaviour owns the click, as the runner's "click" command finds it).
template <class B>
void wire(eng::GameObject& o, B& behaviour, void (B::*click)(), eng::UiRect rect) {
  eng::Button& button = o.add_button();
  button.rect = rect;
  button.owner = &behaviour;
  button.on_click = [&behaviour, click] { (behaviour.*click)(); };
}

}  // namespace scenes

}  // namespace kidsums
