// A backend that a scenario script can drive: the headless backend, and the window backend
// when it renders a script off screen.
#pragma once

#include <set>
#include <string>

#include "platform/backend.h"
#include "platform/headless/scripted_ads.h"

namespace eng {

class ScriptableBackend : public Backend {
 public:
  virtual void set_language(const std::string& tag) = 0;
  virtual void set_platform(const std::string& name) = 0;
  virtual void set_screen(int width, int height) = 0;
  // The input of the next frame.
  virtual void set_next_input(const Input& input) = 0;
  virtual ScriptedAdNetwork& scripted_ads() = 0;
  // Writes what the screen shows to NAME.png; returns the file written, or "" when this
  // backend draws nothing.
  virtual std::string screenshot(const std::string& name) = 0;
};

}  // namespace eng
