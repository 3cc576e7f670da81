// The active child's animal in a corner of the menu. A tap on it shows every child's animal
// side by side where the prompt stands; the child taps their own, which makes it the active
// child (whose answers the record keeps) and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"

namespace kidsums::progress {

// The picture of an animal.
std::string animal_picture(int animal);

class ChildCorner : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ChildCorner)
  void start() override;
  // Shows the chooser, or closes it when it is shown.
  void Fun();
  // Makes that child the active one and closes the chooser.
  void choose(std::int64_t child);

  bool choosing() const { return choosing_; }

 private:
  void show_active();
  void close();

  bool choosing_ = false;
  int picks_ = 0;
};

// One animal of the chooser, named Pick1, Pick2 ... in the order the children were added.
class ChildPick : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ChildPick)
  void Fun() { corner->choose(child); }
  ChildCorner* corner = nullptr;
  std::int64_t child = 0;
};

}  // namespace kidsums::progress
