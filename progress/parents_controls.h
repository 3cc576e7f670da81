// The parents' screen's buttons: three switches (voices, sound effects, the timed game in the
// menu), each naming its state, applied to the game at once and written to the settings file;
// "Clear history" of the active child, which clears only when its ring is held for 3 s; and
// the export of the record as a dated CSV file into the data folder. A line under them says
// what happened (where the file went, or that it could not be written).
#pragma once

#include <string>

#include "platform/engine.h"
#include "state/game_context.h"

namespace kidsums::progress {

class ParentsScreen;

// The switches, in the order they stand.
enum class Switch { Voices, Sounds, Timed };

class ParentsControls : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ParentsControls)
  void start() override;
  void update() override;

  void toggle(Switch which);
  void clear_asked();  // a tap on "Clear history": it says to hold the ring
  void clear();        // the ring was held
  void export_history();
  // The line under the buttons says what happened.
  void say(const std::string& text);

  ParentsScreen* screen = nullptr;  // refreshed when the history is cleared

 private:
  void label();
  void layout();

  int width_ = 0, height_ = 0;
};

// The field of the game's context a switch sets.
bool& switch_field(GameContext& context, Switch which);

// A button held through a ring: the ring stands at the left end of the button's place, as
// high as it, and apart from what is left of the button, so that letting go of the ring is no
// tap on the button.
eng::UiRect ring_of(const eng::UiRect& place);
eng::UiRect beside_ring(const eng::UiRect& place);

}  // namespace kidsums::progress
