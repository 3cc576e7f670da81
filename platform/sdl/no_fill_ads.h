// The desktop's stand-in advertising network until a real one is given to the backend: it
// initialises at once and never has an advertisement to show, so every interstitial request
// fails with "No fill" and banners stay empty. Its events reach the game thread through the
// engine's queue, as a real network's do.
#pragma once

#include "platform/ads.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class NoFillAdNetwork : public AdSdk {
 public:
  void attach(Engine& engine) { engine_ = &engine; }
  void Initialize(std::function<void()> done) override;
  std::shared_ptr<Interstitial> CreateInterstitial(const std::string& unit) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size,
                                           AdPosition position) override;

 private:
  Engine* engine_ = nullptr;
};

}  // namespace eng::sdl
