// The children on the parents' screen: a row of their animals and names, the active one
// marked. A tap on a child makes it the active one (the screen shows its answers); a tap on
// the active child's name or animal opens a field to type it with the system's text input (Return
// or a tap elsewhere keeps it, Escape leaves the old one); "+" adds a child while there are fewer
// than four; "Remove child" removes the active child and its answers when its ring is held
// for 3 s, and is not there for the last child.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progress/answer_record.h"

namespace kidsums::progress {

class ParentsControls;
class ParentsScreen;

class ParentsChildren : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ParentsChildren)
  void start() override;
  void update() override;
  void on_destroy() override;

  // A tap on the child in that place of the row (0 for the first): another child becomes the
  // active one, the active one's name opens.
  void tap_child(std::size_t slot);
  void add();
  void remove_asked();  // a tap on "Remove child": it says to hold the ring
  void remove();        // the ring was held

  bool editing() const { return editing_; }

  ParentsScreen* screen = nullptr;      // shows the active child's answers
  ParentsControls* controls = nullptr;  // its status line says what happened

 private:
  struct Slot {
    eng::GameObject* animal;
    eng::GameObject* name;
  };
  void show();
  void layout();
  void edit_name();
  void stop_editing(bool keep);
  void say(const std::string& text);
  // Whether a screen point (origin top-left) is on the place of the name being typed.
  bool inside_field(eng::Vec2 pointer) const;

  std::array<Slot, kMaxChildren> slots_{};
  eng::GameObject *mark_ = nullptr, *add_ = nullptr, *ring_ = nullptr, *remove_ = nullptr;
  std::vector<Child> children_;
  bool editing_ = false;
  std::string draft_;
  int width_ = 0, height_ = 0;
};

}  // namespace kidsums::progress
