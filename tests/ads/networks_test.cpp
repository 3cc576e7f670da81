// The window game's advertising networks: the house network (loads on a thread of its own,
// shows its card until the close button is pressed, draws its banner strip once loaded) and
// the network that never fills.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ads/house_ads.h"
#include "platform/ads/none_ads.h"
#include "support/harness.h"

namespace {

using eng::HouseAdNetwork;
using Clock = std::chrono::steady_clock;

struct House : testing_support::Harness {
  HouseAdNetwork net{engine, 0.05};
  std::vector<std::string> heard;
  std::thread::id game_thread = std::this_thread::get_id();
  bool handlers_on_game_thread = true;

  std::shared_ptr<eng::Interstitial> interstitial() {
    auto ad = net.create_interstitial("any unit");
    auto note = [this](const char* what) {
      return [this, what] {
        heard.push_back(what);
        if (std::this_thread::get_id() != game_thread) handlers_on_game_thread = false;
      };
    };
    ad->on_ad_loaded = note("loaded");
    ad->on_ad_opening = note("opening");
    ad->on_ad_closed = note("closed");
    ad->on_ad_failed_to_load = [this](const std::string& m) { heard.push_back("failed " + m); };
    return ad;
  }
  // Runs frames until the condition holds or two seconds have passed.
  template <class Pred>
  bool frames_until(Pred done) {
    auto until = Clock::now() + std::chrono::seconds(2);
    while (!done() && Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      frame();
    }
    return done();
  }
  eng::GameObject* find(const char* name) { return engine.find(name); }
};

TEST(HouseNetwork, LoadsOnItsOwnThreadAndReportsOnTheGameThread) {
  House h;
  auto ad = h.interstitial();
  ad->load_ad();
  EXPECT_FALSE(ad->is_loaded());
  auto until = Clock::now() + std::chrono::seconds(2);
  while (!ad->is_loaded() && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(ad->is_loaded());
  EXPECT_TRUE(h.heard.empty()) << "the event waits for the game thread";
  // The network posts the event right after it sets the flag: it may take another frame.
  ASSERT_TRUE(h.frames_until([&] { return !h.heard.empty(); }));
  EXPECT_EQ(h.heard, (std::vector<std::string>{"loaded"}));
  EXPECT_TRUE(h.handlers_on_game_thread);
}

TEST(HouseNetwork, ShowsItsCardUntilTheCloseButtonIsPressed) {
  House h;
  auto ad = h.interstitial();
  ad->show();  // not loaded yet: nothing
  h.frame();
  EXPECT_EQ(h.engine.overlay(), nullptr);
  ad->load_ad();
  ASSERT_TRUE(h.frames_until([&] { return !h.heard.empty(); }));
  ad->show();
  ad->show();  // once only
  h.frame();
  EXPECT_EQ(h.heard, (std::vector<std::string>{"loaded", "opening"}));

  const eng::Overlay* shown = h.engine.overlay();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->picture, "ads/house_en");  // no language set: English
  EXPECT_EQ(shown->close_picture, "ads/close");
  eng::Rect corner = h.engine.ui_rect(shown->close);
  EXPECT_GT(corner.x, 700);
  EXPECT_LT(corner.y, 30);

  // The card stays over a scene that loads while it is open, and takes every input meant for
  // that scene: its buttons, the press on its objects, the back key.
  int below = 0;
  h.engine.register_scene("below", [&below](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    eng::GameObject& o = e.create_object("Below");
    o.add_collider({8, 6});
    eng::Button& b = o.add_button();
    b.rect = {{0.5f, 0.5f}, {0, 0}, {400, 300}};
    b.on_click = [&below] { ++below; };
  });
  h.engine.load_scene("below");
  h.frames(2);
  ASSERT_NE(h.engine.overlay(), nullptr);
  h.input.pointer = {400, 240};
  h.input.button_down = true;
  h.frame();
  EXPECT_FALSE(h.engine.input().button_down);
  h.input.button_up = true;
  h.input.escape_released = true;
  h.frame();
  EXPECT_FALSE(h.engine.input().button_up);
  EXPECT_FALSE(h.engine.input().escape_released);
  h.engine.click_in_next_frame(*h.engine.find("Below"));
  h.frame();
  EXPECT_EQ(below, 0);

  eng::Vec2 centre{corner.x + corner.w / 2, 480 - (corner.y + corner.h / 2)};
  h.input.pointer = centre;
  h.input.button_up = true;
  h.frame();
  EXPECT_EQ(h.engine.overlay(), nullptr);
  EXPECT_EQ(h.heard.size(), 2u) << "closed comes as an event, in the next frame";
  h.frame();
  EXPECT_EQ(h.heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_TRUE(h.handlers_on_game_thread);
  EXPECT_EQ(below, 0) << "the release that closed the card is not the scene's";

  // Closed, the scene has its input again.
  h.input.pointer = {400, 240};
  h.input.button_up = true;
  h.frame();
  EXPECT_EQ(below, 1);
}

// The gate that showed it may be gone while the card is open; the card still closes.
TEST(HouseNetwork, TheCardClosesAfterItsRequesterIsGone) {
  House h;
  auto ad = h.interstitial();
  ad->load_ad();
  ASSERT_TRUE(h.frames_until([&] { return ad->is_loaded(); }));
  ad->show();
  ad.reset();
  h.frame();
  const eng::Overlay* shown = h.engine.overlay();
  ASSERT_NE(shown, nullptr);
  eng::Rect corner = h.engine.ui_rect(shown->close);
  h.input.pointer = {corner.x + corner.w / 2, 480 - (corner.y + corner.h / 2)};
  h.input.button_up = true;
  h.frame();
  EXPECT_EQ(h.engine.overlay(), nullptr);
  h.frame();
  EXPECT_EQ(h.heard.back(), "closed");
}

TEST(HouseNetwork, DrawsItsBannerStripAtTheBottomLeftOnceLoaded) {
  House h;
  auto banner = h.net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft);
  banner->load_ad();
  h.frame();
  EXPECT_EQ(h.find(HouseAdNetwork::kBannerObject), nullptr);
  ASSERT_TRUE(h.frames_until([&] { return h.find(HouseAdNetwork::kBannerObject) != nullptr; }));
  eng::GameObject& strip = *h.find(HouseAdNetwork::kBannerObject);
  EXPECT_EQ(strip.image()->picture(), "ads/banner_en");
  eng::Rect r = h.engine.ui_rect(strip.image()->rect);
  EXPECT_NEAR(r.x, 0, 0.01);
  EXPECT_NEAR(r.y, 430, 0.01);
  EXPECT_NEAR(r.w, 320, 0.01);
  EXPECT_NEAR(r.h, 50, 0.01);
  EXPECT_TRUE(strip.kept());
}

// Every visit of the menu asks for a banner, and its requester may be gone before it loads:
// the banner still shows, and there is one strip however often it is asked for.
TEST(HouseNetwork, OneBannerStripHoweverOftenItIsRequested) {
  House h;
  for (int i = 0; i < 3; ++i)
    h.net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft)->load_ad();
  ASSERT_TRUE(h.frames_until([&] { return h.find(HouseAdNetwork::kBannerObject) != nullptr; }));
  auto another = h.net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::Top);
  another->load_ad();
  auto strip_at_top = [&] {
    eng::GameObject* s = h.find(HouseAdNetwork::kBannerObject);
    return s && h.engine.ui_rect(s->image()->rect).y < 1;
  };
  ASSERT_TRUE(h.frames_until(strip_at_top));
  h.frames(2);
  int strips = 0;
  for (eng::GameObject* o : h.engine.objects())
    strips += o->name() == HouseAdNetwork::kBannerObject;
  EXPECT_EQ(strips, 1);
}

// The card and the banner are those of the language the network is handed, as it is when
// each is shown.
TEST(HouseNetwork, ShowsTheCardAndBannerOfTheLanguageItIsHanded) {
  House h;
  std::string language = "ja";
  h.net.set_language([&language] { return language; });
  auto ad = h.interstitial();
  ad->load_ad();
  h.net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft)->load_ad();
  ASSERT_TRUE(h.frames_until([&] { return h.find(HouseAdNetwork::kBannerObject) != nullptr; }));
  EXPECT_EQ(h.find(HouseAdNetwork::kBannerObject)->image()->picture(), "ads/banner_ja");
  ASSERT_TRUE(h.frames_until([&] { return !h.heard.empty(); }));
  language = "ar";
  ad->show();
  h.frame();
  ASSERT_NE(h.engine.overlay(), nullptr);
  EXPECT_EQ(h.engine.overlay()->picture, "ads/house_ar");
}

// A network that goes while a load is pending stops at once and posts nothing.
TEST(HouseNetwork, GoingAwayEndsPendingLoads) {
  testing_support::Harness h;
  bool loaded = false;
  auto start = Clock::now();
  {
    HouseAdNetwork net(h.engine, 30);
    auto ad = net.create_interstitial("any unit");
    ad->on_ad_loaded = [&loaded] { loaded = true; };
    ad->load_ad();
    net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::Top)->load_ad();
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  h.frames(2);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(h.engine.find(HouseAdNetwork::kBannerObject), nullptr);
}

TEST(NoneNetwork, NeverFills) {
  testing_support::Harness h;
  eng::NoneAdNetwork net(h.engine);
  bool initialised = false;
  net.initialize([&initialised] { initialised = true; });
  std::vector<std::string> heard;
  auto ad = net.create_interstitial("any unit");
  ad->on_ad_loaded = [&heard] { heard.push_back("loaded"); };
  ad->on_ad_failed_to_load = [&heard](const std::string& m) { heard.push_back("failed: " + m); };
  ad->load_ad();
  net.create_banner("any unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft)->load_ad();
  EXPECT_TRUE(heard.empty());
  h.frame();
  EXPECT_TRUE(initialised);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed: No fill"}));
  EXPECT_FALSE(ad->is_loaded());
  ad->show();
  h.frames(2);
  EXPECT_EQ(h.engine.objects().size(), 0u);
}

}  // namespace
