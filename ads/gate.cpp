#include "ads/gate.h"

#include "ads/units.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace kidsums {

void InterstitialGate::Next1(double seconds) {
  start_routine(seconds, eng::Clock::Game, [this] { engine().load_scene(scene_names::kMenu); });
}

void InterstitialGate::draw() {
  r_num = static_cast<std::int32_t>(engine().random().range(0, 10));
}

void InterstitialGate::request(const std::string& unit) {
  engine().ads().set_request_config(ads::kRequestConfig);
  interstitial = engine().ads().create_interstitial(unit);
  subscribe();
  interstitial->load_ad();
}

void InterstitialGate::decide() {
  if (r_num <= 4) {
    engine().load_scene(scene_names::kMenu);
    return;
  }
  show_if_loaded();
}

void InterstitialGate::update() {
  if (r_num >= 5) show_if_loaded();
}

void InterstitialGate::show_if_loaded() {
  if (!interstitial || !interstitial->is_loaded()) return;
  r_num = 0;  // first, so that the advertisement shows only once
  interstitial->show();
}

// --- u

void u::start() {
  Next1(8);
  draw();
  engine().ads().initialize([] {});
  RequestInterstitial();
  decide();
}

void u::RequestInterstitial() {
  request(ads::units(engine()).interstitial);
}

void u::subscribe() {
  // The network may raise an event after the scene has changed: guarded, it does nothing.
  interstitial->on_ad_loaded = guard([this] { HandleOnAdLoaded(); });
  interstitial->on_ad_failed_to_load = guard(std::function<void(const std::string&)>(
      [this](const std::string& message) { HandleOnAdFailedToLoad(message); }));
  interstitial->on_ad_opening = guard([this] { HandleOnAdOpening(); });
  interstitial->on_ad_closed = guard([this] { HandleOnAdClosed(); });
}

void u::HandleOnAdLoaded() {
  engine().log("HandleAdLoaded event received");
}

void u::HandleOnAdFailedToLoad(const std::string& message) {
  engine().log("InterstitialFailedToReceiveAd event received with message: " + message);
}

void u::HandleOnAdOpening() {
  engine().log("HandleAdOpening event received");
}

void u::HandleOnAdClosed() {
  engine().log("HandleAdClosed event received");
  // The handlers run on the game thread (the engine hands the network's events over at the
  // start of a frame), so the scene load is asked for there.
  engine().load_scene(scene_names::kMenu);
}

// --- are

void are::start() {
  Next1(5);
  count = 0;
  draw();
  engine().log("ffff" + std::to_string(GameManager::Instance().GetFirst()));
  engine().ads().initialize([] {});
  RequestInterstitial();
  decide();
}

void are::RequestInterstitial() {
  request(ads::units(engine()).test);
}

}  // namespace kidsums
