// The house advertisement as the window draws it: the card fills the screen, nothing of the
// scene below is drawn and nothing is painted over it but its close button.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ads/house_ads.h"
#include "platform/render/draw_list.h"
#include "support/harness.h"

namespace {

using eng::sdl::DrawItem;

TEST(HouseAdDrawTest, NothingButTheCloseButtonIsDrawnOverTheCard) {
  testing_support::Harness h;
  eng::HouseAdNetwork net(h.engine, 0.01);
  h.engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    e.create_object("card").add_sprite("kards/kard7", {2.4f, 2.4f});
  });
  h.engine.load_scene("s");
  auto ad = net.create_interstitial("unit");
  bool loaded = false;
  ad->on_ad_loaded = [&loaded] { loaded = true; };
  ad->load_ad();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!loaded && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h.frame();
  }
  ASSERT_TRUE(loaded);
  ad->show();
  h.frame();

  eng::sdl::DrawList list = eng::sdl::build_draw_list(h.engine);
  std::vector<std::string> over_card;
  bool card_seen = false;
  for (const DrawItem& i : list.items) {
    if (card_seen)
      over_card.push_back(i.kind == DrawItem::Kind::Picture ? i.what : "a panel or text");
    card_seen = card_seen || (i.kind == DrawItem::Kind::Picture && i.what == "ads/house_en");
  }
  ASSERT_TRUE(card_seen);
  EXPECT_EQ(over_card, (std::vector<std::string>{"ads/close"}));
  // The card and the bands beside it cover the whole window: the scene below is not drawn.
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Mesh);
}

}  // namespace
