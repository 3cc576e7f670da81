// The house advertising network of the desktop game: its only advertisement is the game's own
// card for the edition without advertising. An interstitial loads after a short delay on a
// thread of its own, like a real network; shown, it is the engine's overlay layer: it covers
// the window above any scene and takes every input until its close button (there at once) is
// pressed. A banner is a 320x50 strip at the bottom left, away while the card is shown, so that
// one placement is on the screen at a time. The network keeps the configuration of every request.
//
// The network posts its events to the engine's game thread; destroy it before the engine.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"

namespace eng {

class HouseAdNetwork : public AdSdk {
 public:
  // The card and banner pictures are these names followed by "_" and a language code.
  static constexpr const char* kCardPicture = "ads/house";
  // The card is 1600x960, its background a gradient from #FFE8CC at the top to #FFD8A8.
  static constexpr float kCardAspect = 1600.f / 960.f;
  static constexpr Color kCardTop{1, 232 / 255.f, 204 / 255.f, 1};
  static constexpr Color kCardBottom{1, 216 / 255.f, 168 / 255.f, 1};
  static constexpr const char* kClosePicture = "ads/close";
  static constexpr const char* kBannerPicture = "ads/banner";
  // The name of the object a banner is.
  static constexpr const char* kBannerObject = "[HouseBanner]";

  // load_seconds: the real time a load takes.
  explicit HouseAdNetwork(Engine& engine, double load_seconds = 1.5);
  ~HouseAdNetwork() override;

  // The code of the display language ("ru", "de" ... "en") whose card and banner are shown,
  // asked each time one is shown; English until it is set.
  void set_language(std::function<std::string()> code) { language_ = std::move(code); }

  void initialize(std::function<void()> done) override;
  std::shared_ptr<Interstitial> create_interstitial(const std::string& unit) override;
  std::shared_ptr<BannerView> create_banner(const std::string& unit, AdSize size,
                                            AdPosition position) override;
  // The configuration each load (an ad request) carried, oldest first.
  const std::vector<AdRequestConfig>& requests() const { return requests_; }

 private:
  class HouseInterstitial;
  class HouseBanner;
  // Runs act on the game thread once the load time has passed, unless the network goes first.
  void after_load(std::function<void()> on_network_thread, std::function<void()> on_game_thread);
  void cover_banner(bool covered);

  std::string picture(const char* name) const {
    return std::string(name) + "_" + (language_ ? language_() : "en");
  }

  Engine& engine_;
  double load_seconds_;
  std::function<std::string()> language_;
  std::mutex mutex_;
  std::condition_variable stop_cv_;
  bool stopping_ = false;
  std::vector<std::thread> loaders_;
  // On the game thread only.
  std::vector<AdRequestConfig> requests_;
  std::uint64_t banner_id_ = 0;  // the strip's object, once shown
  bool banner_covered_ = false;
};

}  // namespace eng
