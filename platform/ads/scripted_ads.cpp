#include "platform/ads/scripted_ads.h"

#include <thread>

#include "platform/engine.h"

namespace eng {

class ScriptedAdNetwork::ScriptedInterstitial
    : public Interstitial,
      public std::enable_shared_from_this<ScriptedInterstitial> {
 public:
  explicit ScriptedInterstitial(ScriptedAdNetwork& net) : net_(net) {}
  void LoadAd() override { net_.report(AdCall::named("load_interstitial")); }
  void Show() override {
    net_.report(AdCall::named("show_interstitial"));
    // Shown, it is the network's until it is closed, as on a phone: its requester may go.
    if (IsLoaded()) net_.shown_ = shared_from_this();
  }
  void set_loaded() { loaded_ = true; }

 private:
  ScriptedAdNetwork& net_;
};

class ScriptedAdNetwork::ScriptedBanner : public BannerView {
 public:
  explicit ScriptedBanner(ScriptedAdNetwork& net) : net_(net) {}
  void LoadAd() override { net_.report(AdCall::named("load_banner")); }

 private:
  ScriptedAdNetwork& net_;
};

void ScriptedAdNetwork::report(AdCall call) {
  if (engine_) engine_->observer().ad(call);
}

void ScriptedAdNetwork::Initialize(std::function<void()> done) {
  report(AdCall::named("initialize"));
  if (done && engine_) engine_->main_thread().post(std::move(done));
}

std::shared_ptr<Interstitial> ScriptedAdNetwork::CreateInterstitial(const std::string& unit) {
  AdCall call = AdCall::named("create_interstitial");
  call.unit = unit;
  report(call);
  auto ad = std::make_shared<ScriptedInterstitial>(*this);
  newest_ = ad;
  return ad;
}

std::shared_ptr<BannerView> ScriptedAdNetwork::CreateBanner(const std::string& unit, AdSize size,
                                                            AdPosition position) {
  AdCall call = AdCall::named("create_banner");
  call.unit = unit;
  call.width = size.width;
  call.height = size.height;
  call.position = to_string(position);
  report(call);
  return std::make_shared<ScriptedBanner>(*this);
}

bool ScriptedAdNetwork::raise(AdEventKind kind, const std::string& message) {
  std::shared_ptr<ScriptedInterstitial> ad = newest_.lock();
  if (!ad || !engine_) return false;
  MainThreadQueue& queue = engine_->main_thread();
  // As a real network does: the flag and the event come from the network's own thread; the
  // handler itself runs on the game thread.
  auto from_network = [&queue, ad, kind, message] {
    if (kind == AdEventKind::Loaded) ad->set_loaded();
    queue.post([ad, kind, message] {
      switch (kind) {
        case AdEventKind::Loaded:
          if (ad->OnAdLoaded) ad->OnAdLoaded();
          break;
        case AdEventKind::Failed:
          if (ad->OnAdFailedToLoad) ad->OnAdFailedToLoad(message);
          break;
        case AdEventKind::Opening:
          if (ad->OnAdOpening) ad->OnAdOpening();
          break;
        case AdEventKind::Closed:
          if (ad->OnAdClosed) ad->OnAdClosed();
          break;
      }
    });
  };
#ifdef __EMSCRIPTEN__
  from_network();  // no threads in the browser build; the handler still runs at the next frame
#else
  std::thread(from_network).join();
#endif
  if (kind == AdEventKind::Closed && shown_ == ad) shown_.reset();
  return true;
}

}  // namespace eng
