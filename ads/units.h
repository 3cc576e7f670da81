// The advertising unit identifiers the ad elements request. The app may replace them from its
// settings at start, in the game context it builds; without that they are the game's own.
#pragma once

#include <string>

#include "platform/engine.h"

namespace kidsums {

namespace ads {

struct AdUnits {
  std::string interstitial = "ca-app-pub-5081726354091827/2468013579";  // the gate u
  std::string test =
      "ca-app-pub-3940256099942544/1033173712";  // the gate are: the network's test unit
  std::string banner = "ca-app-pub-5081726354091827/1357924680";  // the banner u1
};

// What the game asks of every ad request: its players are children in their first school
// years, so the requests are child-directed, for the most general content rating, without any
// device identifier, with no interstitial at launch, one placement on the screen at a time and
// each closable within 5 seconds.
inline const eng::AdRequestConfig kRequestConfig{.child_directed = true,
                                                 .max_content_rating = "G",
                                                 .device_identifiers = false,
                                                 .interstitial_at_launch = false,
                                                 .placements_on_screen = 1,
                                                 .close_within_seconds = 5};

// The units in force in that engine's game context (read on the game thread when an ad
// element sets itself up).
const AdUnits& units(eng::Engine& engine);

}  // namespace ads

}  // namespace kidsums
