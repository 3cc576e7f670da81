// What the engine reports as it runs: the headless runner turns these into trace lines,
// the window backend writes the log lines to standard error.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/ads.h"
#include "platform/math.h"

namespace eng {

struct AdCall {
  std::string call;  // initialize, create_interstitial, load_interstitial, show_interstitial, ...
  std::string unit;  // create_* only
  int width = 0, height = 0;               // create_banner only
  std::string position;                    // create_banner only
  std::optional<AdRequestConfig> request;  // load_interstitial and load_banner: what it asked

  static AdCall named(std::string call) {
    AdCall a;
    a.call = std::move(call);
    return a;
  }
};

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void scene_loaded(const std::string& /*name*/) {}
  virtual void log(const std::string& /*text*/) {}
  virtual void draw(float /*lo*/, float /*hi*/, float /*value*/) {}
  virtual void created(const std::string& /*name*/, const std::string& /*tmpl*/, Vec3 /*at*/) {}
  virtual void renamed(const std::string& /*from*/, const std::string& /*to*/) {}
  virtual void destroyed(const std::string& /*name*/) {}
  virtual void hidden(const std::string& /*name*/) {}
  virtual void enabled(const std::string& /*object*/, const std::string& /*behaviour*/, bool) {}
  virtual void added(const std::string& /*object*/, const std::string& /*behaviour*/) {}
  virtual void sound(const std::string& /*clip*/, Vec3 /*at*/) {}
  virtual void missing(const std::string& /*kind*/, const std::string& /*path*/) {}
  virtual void text(const std::string& /*object*/, const std::string& /*text*/, int /*size*/) {}
  virtual void picture(const std::string& /*object*/, const std::string& /*picture*/) {}
  virtual void pref(const std::string& /*key*/, int /*value*/) {}
  virtual void saved() {}
  virtual void url(const std::string& /*url*/) {}
  virtual void quit() {}
  virtual void ad(const AdCall& /*call*/) {}
  // The app went to the background, came back, or was told memory is low.
  virtual void app(const std::string& /*event*/) {}
};

}  // namespace eng
