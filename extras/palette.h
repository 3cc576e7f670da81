// The paint pots of the finger-painting scene: six colours to paint with and a button that
// clears the page. The chosen colour paints the open stroke and every stroke finished after
// the choice (strokes already on the page keep theirs); the chosen pot is drawn larger. The
// tap on a pot or on the clear button is not paint: it leaves no dot on the page.
#pragma once

#include <array>
#include <cstddef>

#include "extras/ine.h"
#include "platform/engine.h"

namespace kidsums {

class Palette : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Palette)
  static constexpr std::array<eng::Color, 6> kColours = {{{0.92f, 0.18f, 0.2f, 1},    // red
                                                          {1, 0.56f, 0.08f, 1},       // orange
                                                          {1, 0.84f, 0.1f, 1},        // yellow
                                                          {0.2f, 0.74f, 0.3f, 1},     // green
                                                          {0.16f, 0.5f, 0.95f, 1},    // blue
                                                          {0.58f, 0.3f, 0.86f, 1}}};  // violet
  static constexpr float kPot = 52, kChosenPot = 70;  // sizes in layout pixels

  void start() override;
  // Paints with that pot's colour from now on.
  void pick(std::size_t pot);
  // The clear button: every finished stroke goes, and the open one.
  void clear();
  eng::Color colour() const { return kColours[chosen]; }

  ine* brush = nullptr;                                  // set in the scene
  std::array<eng::GameObject*, kColours.size()> pots{};  // their pictures, set in the scene
  std::size_t chosen = 0;

 private:
  void drop_open_stroke();
};

// One pot's button: tells the palette it was picked.
class PaintPot : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(PaintPot)
  void pick() {
    if (palette) palette->pick(index);
  }

  Palette* palette = nullptr;
  std::size_t index = 0;
};

}  // namespace kidsums
