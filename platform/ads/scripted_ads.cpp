/*
 * Plays an advertising network under a script's control: SDK calls become AdCall records for the
 * engine's observer, and no advertisement loads, opens or closes by itself. create_interstitial
 * remembers the newest one and raise acts on it: a short-lived thread queues the event, and the
 * handler runs at the game thread's next run_all. attach must come first, since without an engine
 * reports are dropped and raise returns false.
 */
#include "platform/ads/scripted_ads.h"

#include <thread>

#include "platform/engine.h"

namespace eng {

class ScriptedAdNetwork::ScriptedInterstitial
    : public Interstitial,
      public std::enable_shared_from_this<ScriptedInterstitial> {
 public:
  explicit ScriptedInterstitial(ScriptedAdNetwork& net) : net_(net) {}
  void load_ad() override { net_.report_request("load_interstitial"); }
  void show() override {
    // A show before loading is still reported, but the network then takes no ownership.
    net_.report(AdCall::named("show_interstitial"));
    // Shown, it is the network's until it is closed, as on a phone: its requester may go.
    if (is_loaded()) net_.shown_ = shared_from_this();
  }
  void set_loaded() { loaded_ = true; }

 private:
  ScriptedAdNetwork& net_;
};

class ScriptedAdNetwork::ScriptedBanner : public BannerView {
 public:
  explicit ScriptedBanner(ScriptedAdNetwork& net) : net_(net) {}
  void load_ad() override { net_.report_request("load_banner"); }

 private:
  ScriptedAdNetwork& net_;
};

void ScriptedAdNetwork::report(AdCall call) {
  if (engine_) engine_->observer().ad(call);
}

void ScriptedAdNetwork::report_request(const char* call) {
  AdCall a = AdCall::named(call);
  a.request = request_config();
  report(a);
}

void ScriptedAdNetwork::initialize(std::function<void()> done) {
  report(AdCall::named("initialize"));
  if (done && engine_) engine_->main_thread().post(std::move(done));
}

std::shared_ptr<Interstitial> ScriptedAdNetwork::create_interstitial(const std::string& unit) {
  AdCall call = AdCall::named("create_interstitial");
  call.unit = unit;
  report(call);
  auto ad = std::make_shared<ScriptedInterstitial>(*this);
  // Held weakly, so remembering an interstitial does not keep it alive once its requester lets go.
  newest_ = ad;
  return ad;
}

std::shared_ptr<BannerView> ScriptedAdNetwork::create_banner(const std::string& unit, AdSize size,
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
    // Set before the event is queued, so is_loaded is already true when on_ad_loaded runs.
    if (kind == AdEventKind::Loaded) ad->set_loaded();
    queue.post([ad, kind, message] {
      switch (kind) {
        case AdEventKind::Loaded:
          if (ad->on_ad_loaded) ad->on_ad_loaded();
          break;
        case AdEventKind::Failed:
          if (ad->on_ad_failed_to_load) ad->on_ad_failed_to_load(message);
          break;
        case AdEventKind::Opening:
          if (ad->on_ad_opening) ad->on_ad_opening();
          break;
        case AdEventKind::Closed:
          if (ad->on_ad_closed) ad->on_ad_closed();
          break;
      }
    });
  };
#ifdef __EMSCRIPTEN__
  from_network();  // no threads in the browser build; the handler still runs at the next frame
#else
  // Joining at once means the event is queued before raise returns, so successive raises keep the
  // script's order.
  std::thread(from_network).join();
#endif
  // Dropping the network's reference here is early but harmless to the handler: the queued event
  // holds its own until on_ad_closed has run.
  if (kind == AdEventKind::Closed && shown_ == ad) shown_.reset();
  return true;
}

}  // namespace eng
