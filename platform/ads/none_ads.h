// An advertising network that never has an advertisement: every load fails with "No fill".
// For players who want no advertising at all, and for trying the ways without one.
#pragma once

#include "platform/engine.h"

namespace eng {

class NoneAdNetwork : public AdSdk {
 public:
  explicit NoneAdNetwork(Engine& engine) : engine_(engine) {}

  void initialize(std::function<void()> done) override {
    if (done) engine_.main_thread().post(std::move(done));
  }
  std::shared_ptr<Interstitial> create_interstitial(const std::string&) override {
    return std::make_shared<Empty>(engine_);
  }
  std::shared_ptr<BannerView> create_banner(const std::string&, AdSize, AdPosition) override {
    return std::make_shared<NoBanner>();
  }

 private:
  class Empty : public Interstitial, public std::enable_shared_from_this<Empty> {
   public:
    explicit Empty(Engine& engine) : engine_(engine) {}
    void load_ad() override {
      // The failure comes as an event, as from any network: on the game thread, next frame.
      engine_.main_thread().post([self = shared_from_this()] {
        if (self->on_ad_failed_to_load) self->on_ad_failed_to_load("No fill");
      });
    }
    void show() override {}

   private:
    Engine& engine_;
  };
  class NoBanner : public BannerView {
   public:
    void load_ad() override {}
  };

  Engine& engine_;
};

}  // namespace eng
