#include "ads/gate.h"

#include "ads/units.h"
#include "state/GameManager.h"
#include "state/scene_names.h"

void InterstitialGate::Next1(double seconds) {
  StartRoutine(seconds, eng::Clock::Game, [this] { engine().LoadScene(scene_names::kMenu); });
}

void InterstitialGate::draw() {
  r_num = static_cast<std::int32_t>(engine().random().Range(0, 10));
}

void InterstitialGate::request(const std::string& unit) {
  interstitial = engine().ads().CreateInterstitial(unit);
  subscribe();
  interstitial->LoadAd();
}

void InterstitialGate::decide() {
  if (r_num <= 4) {
    engine().LoadScene(scene_names::kMenu);
    return;
  }
  show_if_loaded();
}

void InterstitialGate::Update() {
  if (r_num >= 5) show_if_loaded();
}

void InterstitialGate::show_if_loaded() {
  if (!interstitial || !interstitial->IsLoaded()) return;
  r_num = 0;  // first, so that the advertisement shows only once
  interstitial->Show();
}

// --- u

void u::Start() {
  Next1(8);
  draw();
  engine().ads().Initialize([] {});
  RequestInterstitial();
  decide();
}

void u::RequestInterstitial() {
  request(ads::units(engine()).interstitial);
}

void u::subscribe() {
  // The network may raise an event after the scene has changed: guarded, it does nothing.
  interstitial->OnAdLoaded = guard([this] { HandleOnAdLoaded(); });
  interstitial->OnAdFailedToLoad = guard(std::function<void(const std::string&)>(
      [this](const std::string& message) { HandleOnAdFailedToLoad(message); }));
  interstitial->OnAdOpening = guard([this] { HandleOnAdOpening(); });
  interstitial->OnAdClosed = guard([this] { HandleOnAdClosed(); });
}

void u::HandleOnAdLoaded() {
  engine().Log("HandleAdLoaded event received");
}

void u::HandleOnAdFailedToLoad(const std::string& message) {
  engine().Log("InterstitialFailedToReceiveAd event received with message: " + message);
}

void u::HandleOnAdOpening() {
  engine().Log("HandleAdOpening event received");
}

void u::HandleOnAdClosed() {
  engine().Log("HandleAdClosed event received");
  // The handlers run on the game thread (the engine hands the network's events over at the
  // start of a frame), so the scene load is asked for there.
  engine().LoadScene(scene_names::kMenu);
}

// --- are

void are::Start() {
  Next1(5);
  count = 0;
  draw();
  engine().Log("ffff" + std::to_string(GameManager::Instance().GetFirst()));
  engine().ads().Initialize([] {});
  RequestInterstitial();
  decide();
}

void are::RequestInterstitial() {
  request(ads::units(engine()).test);
}
