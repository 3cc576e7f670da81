// The banner: at set-up it requests one standard banner (320x50) at the bottom left of the
// screen; the network shows it once loaded. Nothing hides or destroys it.
#pragma once

#include <memory>

#include "platform/engine.h"

namespace kidsums {

class u1 : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(u1)
  void start() override;
  void RequestBanner();

  std::shared_ptr<eng::BannerView> banner_view;
};

}  // namespace kidsums
