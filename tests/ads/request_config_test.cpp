// The ad request configuration for an app for children: the game sets it, every request carries
// it (in the trace's ad events of the scripted network, in the house network's record), and the
// house network shows one placement at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ads/units.h"
#include "app/headless_game.h"
#include "platform/ads/house_ads.h"
#include "support/harness.h"

namespace {

using nlohmann::json;

const json kGameRequest = {{"child_directed", true},      {"max_content_rating", "G"},
                           {"device_identifiers", false}, {"interstitial_at_launch", false},
                           {"placements_on_screen", 1},   {"close_within_seconds", 5}};

std::vector<json> ad_events(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  HeadlessGame game(out);
  // Another configuration in the network at first: the game must set its own.
  eng::AdRequestConfig lax = kidsums::ads::kRequestConfig;
  lax.child_directed = false;
  lax.max_content_rating = "MA";
  game.engine.ads().set_request_config(lax);
  EXPECT_EQ(game.runner.run(in, err), 0) << err.str();
  std::vector<json> ads;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    if (json e = json::parse(line); e["ev"] == "ad") ads.push_back(e);
  return ads;
}

// The banner of the menu, the gate and its twin: each load is a request with the
// configuration the game set; the other calls request nothing.
TEST(RequestConfigTest, EveryRequestOfTheGameCarriesItsConfiguration) {
  std::vector<json> ads = ad_events(R"({"load": "main"}
{"frames": 2}
{"load": "gate"}
{"frames": 2}
{"load": "gate_test"}
{"frames": 2}
)");
  int interstitials = 0, banners = 0;
  for (const json& e : ads) {
    std::string call = e["call"];
    interstitials += call == "load_interstitial";
    banners += call == "load_banner";
    bool is_request = call == "load_interstitial" || call == "load_banner";
    if (is_request)
      EXPECT_EQ(e.value("request", json()), kGameRequest) << e.dump();
    else
      EXPECT_FALSE(e.contains("request")) << e.dump();
  }
  EXPECT_EQ(interstitials, 2);
  EXPECT_GE(banners, 1);  // a gate that goes to the menu at once brings another
}

// What the networks record is what was set, not a fixed text.
TEST(RequestConfigTest, TheNetworksRecordTheConfigurationInForceAtEachRequest) {
  eng::AdRequestConfig other = kidsums::ads::kRequestConfig;
  other.max_content_rating = "PG";
  other.placements_on_screen = 2;

  testing_support::Harness h;
  eng::AdSdk& scripted = h.engine.ads();
  scripted.create_interstitial("unit")->load_ad();
  scripted.set_request_config(other);
  scripted.create_banner("unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft)->load_ad();
  std::vector<json> loads;
  for (const json& e : h.events("ad"))
    if (e.contains("request")) loads.push_back(e["request"]);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0], kGameRequest);
  EXPECT_EQ(loads[1]["max_content_rating"], "PG");
  EXPECT_EQ(loads[1]["placements_on_screen"], 2);

  eng::HouseAdNetwork house(h.engine, 0.01);
  house.create_interstitial("unit")->load_ad();
  house.set_request_config(other);
  house.create_banner("unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft)->load_ad();
  EXPECT_EQ(house.requests(),
            (std::vector<eng::AdRequestConfig>{kidsums::ads::kRequestConfig, other}));
}

// The house card covers the window; the banner is away while it is shown and back after.
TEST(RequestConfigTest, TheHouseNetworkShowsOnePlacementAtATime) {
  testing_support::Harness h;
  eng::HouseAdNetwork house(h.engine, 0.01);
  house.set_request_config(kidsums::ads::kRequestConfig);
  auto run_until = [&](auto done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      h.frame();
    }
    return done();
  };
  auto banner = house.create_banner("unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft);
  banner->load_ad();
  ASSERT_TRUE(run_until([&] { return h.engine.find(eng::HouseAdNetwork::kBannerObject); }));
  auto ad = house.create_interstitial("unit");
  ad->load_ad();
  ASSERT_TRUE(run_until([&] { return ad->is_loaded(); }));
  ad->show();
  h.frame();
  ASSERT_NE(h.engine.overlay(), nullptr);
  EXPECT_EQ(h.engine.find(eng::HouseAdNetwork::kBannerObject), nullptr);
  // A banner loaded while the card is up stays away too.
  banner->load_ad();
  h.wait(0.1);
  EXPECT_EQ(h.engine.find(eng::HouseAdNetwork::kBannerObject), nullptr);
  // Closable at once: the close button takes the first release on it.
  eng::Rect close = h.engine.ui_rect(h.engine.overlay()->close);
  h.input.pointer = {close.x + close.w / 2, 480 - (close.y + close.h / 2)};
  h.input.button_up = true;
  h.frame();
  EXPECT_EQ(h.engine.overlay(), nullptr);
  EXPECT_NE(h.engine.find(eng::HouseAdNetwork::kBannerObject), nullptr);
}

}  // namespace
