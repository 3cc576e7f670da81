// The banner's request, in the menu scene and wherever a u1 is set up.
#include "ads/banner.h"

#include <gtest/gtest.h>

#include "scenes/scenes.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

// Loading the scene again sets up its banner again, so two visits give 2 x 3 = 6 ad events.
TEST(Banner, EachMenuVisitRequestsOneStandardBannerAtTheBottomLeft) {
  testing_support::Harness h;
  scenes::register_main_menu(h.engine);
  for (int visit = 0; visit < 2; ++visit) {
    h.engine.load_scene("main");
    h.frame();
  }
  auto ads = h.events("ad");
  // Stops the test on a wrong count, because the loop below takes pointers into the list.
  ASSERT_EQ(ads.size(), 6u);
  for (int visit = 0; visit < 2; ++visit) {
    // Visit 0 reads events 0 to 2, visit 1 events 3 to 5.
    const auto* a = &ads[static_cast<std::size_t>(visit) * 3];
    EXPECT_EQ(a[0]["call"], "initialize");
    EXPECT_EQ(a[1]["call"], "create_banner");
    EXPECT_EQ(a[1]["unit"], "ca-app-pub-5081726354091827/1357924680");
    EXPECT_EQ(a[1]["size"], nlohmann::json::array({320, 50}));
    EXPECT_EQ(a[1]["position"], "bottom-left");
    EXPECT_EQ(a[2]["call"], "load_banner");
  }
}

TEST(Banner, NothingMoreHappensWhateverTheNetworkDoes) {
  testing_support::Harness h;
  h.engine.register_scene("b", [](eng::Engine& e) { e.create_object("Banner").add<u1>(); });
  h.engine.load_scene("b");
  h.frames(120);
  // The three calls of the set-up; 120 further frames add no retry or refresh.
  EXPECT_EQ(h.events("ad").size(), 3u);
  EXPECT_TRUE(h.logs().empty());
  EXPECT_NE(h.engine.find("Banner")->get<u1>()->banner_view, nullptr);
}

}  // namespace
