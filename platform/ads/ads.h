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

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<Interstitial> create_interstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<BannerView> create_banner(const std::string& unit, AdSize size,
                                                    AdPosition position) = 0;
};

}  // namespace eng
