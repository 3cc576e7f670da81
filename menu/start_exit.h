// The start and exit picture buttons of the menu. Each shows the picture of the display
// language on its button; a picture that is missing keeps the one the scene gave the button.
#pragma once

#include <string>

#include "platform/engine.h"

namespace kidsums {

class PictureButton : public eng::Behaviour {
 public:
  void start() override;

  std::string image;               // the play picture of the display language; empty when missing
  std::string image1;              // the exit picture of the display language; empty when missing
  eng::GameObject* but = nullptr;  // the button whose picture is replaced (set in the scene)

 protected:
  explicit PictureButton(bool exit) : exit_(exit) {}

 private:
  bool exit_;
};

// Starts a lesson of the class chosen in the menu.
class Buttonst : public PictureButton {
 public:
  KIDSUMS_BEHAVIOUR(Buttonst)
  Buttonst() : PictureButton(false) {}
  void Fun();
};

// Quits the app.
class Buttonex : public PictureButton {
 public:
  KIDSUMS_BEHAVIOUR(Buttonex)
  Buttonex() : PictureButton(true) {}
  void Fun();
};

}  // namespace kidsums
