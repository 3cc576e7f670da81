// The advertising SDK as the game sees it. A network raises its events on a thread of its own;
// they are queued and the handlers run on the game thread, at the start of the next frame.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Work posted from other threads, run on the game thread at the start of a frame.
class MainThreadQueue {
 public:
  void post(std::function<void()> fn);
  void run_all();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  // Handlers; they run on the game thread.
  std::function<void()> on_ad_loaded, on_ad_opening, on_ad_closed;
  std::function<void(const std::string&)> on_ad_failed_to_load;

  virtual void load_ad() = 0;  // with a default request
  bool is_loaded() const { return loaded_.load(); }
  virtual void show() = 0;

 protected:
  std::atomic<bool> loaded_{false};
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* to_string(AdPosition p);

struct AdSize {
  int width, height;
  static constexpr AdSize banner() { return {320, 50}; }
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load_ad() = 0;  // with a default request; shown by the network once loaded
};

// What every ad request asks of the network, as the app stores' family programmes and the US
// children's privacy rule want of an app for children. The defaults are those rules, so that a
// request is never made without them.
struct AdRequestConfig {
  bool child_directed = true;  // the request is marked as directed at children
  // The most general content rating the network has: only advertisements fit for everyone.
  std::string max_content_rating = "G";
  // No advertising identifier or other device identifier is read or sent.
  bool device_identifiers = false;
  bool interstitial_at_launch = false;
  int placements_on_screen = 1;  // ad placements shown at once
  int close_within_seconds = 5;  // an advertisement can be closed after at most this long
  bool operator==(const AdRequestConfig&) const = default;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  // The configuration of every request from now on; set by the game before it asks for any.
  virtual void set_request_config(const AdRequestConfig& config) { request_config_ = config; }
  const AdRequestConfig& request_config() const { return request_config_; }
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<Interstitial> create_interstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<BannerView> create_banner(const std::string& unit, AdSize size,
                                                    AdPosition position) = 0;

 private:
  AdRequestConfig request_config_;
};

}  // namespace eng
