// Advertising events raised on a network's own thread while frames run reach their handlers
// on the game thread only, each exactly once. Run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/ads/ads.h"
#include "support/harness.h"

namespace {

class ThreadedInterstitial : public eng::Interstitial {
 public:
  explicit ThreadedInterstitial(eng::MainThreadQueue& q) : queue_(q) {}
  void load_ad() override {}
  void show() override {}
  // What a network thread does when an ad arrives.
  void arrive() {
    loaded_ = true;
    queue_.post([this] {
      if (on_ad_loaded) on_ad_loaded();
    });
  }

 private:
  eng::MainThreadQueue& queue_;
};

TEST(AdThreads, EventsFromAnotherThreadRunOnTheGameThread) {
  testing_support::Harness h;
  h.engine.register_scene("s", [](eng::Engine& e) { e.create_object("Main Camera").add_camera(); });
  h.engine.load_scene("s");
  ThreadedInterstitial ad(h.engine.main_thread());
  const auto game_thread = std::this_thread::get_id();
  int handled = 0;
  bool off_thread = false;
  ad.on_ad_loaded = [&] {
    ++handled;
    if (std::this_thread::get_id() != game_thread) off_thread = true;
  };
  constexpr int kEvents = 2000;
  std::atomic<bool> done{false};
  std::thread network([&] {
    for (int i = 0; i < kEvents; ++i) ad.arrive();
    done = true;
  });
  bool seen_loaded = false;
  while (!done) {
    h.frame();
    seen_loaded = seen_loaded || ad.is_loaded();
  }
  network.join();
  h.frame();  // the last events queued before the thread ended
  EXPECT_TRUE(ad.is_loaded());
  EXPECT_EQ(handled, kEvents);
  EXPECT_FALSE(off_thread);
}

}  // namespace
