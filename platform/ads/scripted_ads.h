// The advertising network of the headless runner: every SDK call is reported (a load with the
// request configuration it carries), and the script
// raises the events of the newest interstitial from a thread of its own. A shown interstitial
// stays alive until the script closes it.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ads.h"
#include "platform/observer.h"

namespace eng {

class Engine;

enum class AdEventKind { Loaded, Failed, Opening, Closed };

class ScriptedAdNetwork : public AdSdk {
 public:
  // The engine whose game thread handles the events and whose observer hears the calls.
  void attach(Engine& engine) { engine_ = &engine; }

  void initialize(std::function<void()> done) override;
  std::shared_ptr<Interstitial> create_interstitial(const std::string& unit) override;
  std::shared_ptr<BannerView> create_banner(const std::string& unit, AdSize size,
                                            AdPosition position) override;

  bool has_interstitial() const { return !newest_.expired(); }
  // Raises the event for the newest interstitial from another thread and waits until it is
  // queued for the game thread; false when there is no interstitial.
  bool raise(AdEventKind kind, const std::string& message = "");

 private:
  class ScriptedInterstitial;
  class ScriptedBanner;
  void report(AdCall call);
  // A load: an ad request, with the configuration it carries.
  void report_request(const char* call);

  Engine* engine_ = nullptr;
  std::weak_ptr<ScriptedInterstitial> newest_;
  std::shared_ptr<ScriptedInterstitial> shown_;  // kept alive until it is closed
};

}  // namespace eng
