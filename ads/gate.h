// The interstitial gate: on the way to the menu it shows a full-screen advertisement in one
// passage of two. A draw of 0 to 10 is made at set-up: 4 or less goes to the menu at once; 5
// or more waits for the advertisement, shows it once it has loaded, and goes to the menu when
// it is closed (u only) or when the gate's delay has run out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace kidsums {

class InterstitialGate : public eng::Behaviour {
 public:
  void update() override;

  std::int32_t r_num = 0;  // the draw; 0 once the advertisement has been shown
  std::shared_ptr<eng::Interstitial> interstitial;

 protected:
  // The delayed routine: after that many seconds of game time, the menu.
  void Next1(double seconds);
  void draw();
  // Creates the interstitial for the unit and loads it; handlers are subscribed by the caller
  // through subscribe, between creation and load.
  void request(const std::string& unit);
  virtual void subscribe() {}
  // Goes to the menu at once for a low draw; shows an advertisement already loaded.
  void decide();

 private:
  void show_if_loaded();
};

// The gate in use, on the game's own unit, with event handlers: closing the advertisement
// leads to the menu.
class u : public InterstitialGate {
 public:
  KIDSUMS_BEHAVIOUR(u)
  void start() override;
  void RequestInterstitial();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpening();
  void HandleOnAdClosed();

 protected:
  void subscribe() override;
};

// Its twin on the network's published test unit: no handlers, a shorter delay, and a look at
// the first-run flag.
class are : public InterstitialGate {
 public:
  KIDSUMS_BEHAVIOUR(are)
  void start() override;
  void RequestInterstitial();

  std::int32_t count = 0;  // set to 0 at set-up, otherwise unused
};

}  // namespace kidsums
