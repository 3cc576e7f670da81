/*
 * Hands out advertisements that hold no content and reports each outcome by a task posted to the
 * engine's main thread, so attach must come before interstitials are created.
 */
#include "platform/sdl/no_fill_ads.h"

#include "platform/engine.h"

namespace eng::sdl {

namespace {

class EmptyInterstitial : public Interstitial,
                          public std::enable_shared_from_this<EmptyInterstitial> {
 public:
  explicit EmptyInterstitial(Engine* engine) : engine_(engine) {}
  void LoadAd() override {
    if (!engine_) return;
    // The queued task holds only a weak reference, so an interstitial dropped before the task runs
    // is freed and hears nothing.
    std::weak_ptr<EmptyInterstitial> self = shared_from_this();
    engine_->main_thread().post([self] {
      if (auto ad = self.lock(); ad && ad->OnAdFailedToLoad) ad->OnAdFailedToLoad("No fill");
    });
  }
  void Show() override {}

 private:
  Engine* engine_;
};

class EmptyBanner : public BannerView {
 public:
  void LoadAd() override {}
};

}  // namespace

void NoFillAdNetwork::Initialize(std::function<void()> done) {
  if (!done) return;
  // With no engine attached, done runs before Initialize returns.
  if (engine_)
    engine_->main_thread().post(std::move(done));
  else
    done();
}

std::shared_ptr<Interstitial> NoFillAdNetwork::CreateInterstitial(const std::string&) {
  // The engine pointer is copied now; a later attach does not reach this interstitial.
  return std::make_shared<EmptyInterstitial>(engine_);
}

std::shared_ptr<BannerView> NoFillAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_shared<EmptyBanner>();
}

}  // namespace eng::sdl
