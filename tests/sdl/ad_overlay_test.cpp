// The house interstitial in the window: once the gate's delay has run out and the menu is
// loaded under it, the advertisement is still what the window shows, and the menu hears no
// click until the advertisement's close button is pressed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "lesson/word_banks.h"
#include "platform/ads/house_ads.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"

using namespace kidsums;

namespace {

using eng::sdl::DrawItem;

void click_window(eng::Engine& engine, eng::Rect r) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(r.x + r.w / 2);
    e.button.y = static_cast<int>(r.y + r.h / 2);
    SDL_PushEvent(&e);
    engine.run_frame(1.0 / 60);
  }
}

// The last items the window presented are the advertisement over the whole window and its
// close button: nothing of the scene is drawn over it.
void expect_advertisement_on_top(const eng::sdl::SdlBackend& window) {
  const auto& items = window.shown().items;
  ASSERT_GE(items.size(), 2u);
  const DrawItem& card = items[items.size() - 2];
  EXPECT_EQ(card.what, "ads/house_en");
  EXPECT_EQ(card.rect.x, 0);
  EXPECT_EQ(card.rect.y, 0);
  EXPECT_EQ(card.rect.w, 800);
  EXPECT_EQ(card.rect.h, 480);
  EXPECT_EQ(items.back().what, "ads/close");
}

TEST(AdOverlayTest, TheAdvertisementStaysOnTopOfTheMenuUntilItIsClosed) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::sdl::SdlBackend window({});
  eng::Engine engine(window);
  eng::HouseAdNetwork network(engine, 0.02);
  window.set_ads(&network);
  scenes::register_game(engine);

  engine.random().queue(9);  // the passage that shows the advertisement
  engine.load_scene("gate");
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!engine.overlay() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.run_frame(1.0 / 60);
  }
  ASSERT_NE(engine.overlay(), nullptr);

  // Past the gate's 8 s: the menu is loaded under the advertisement.
  for (int i = 0; i < 90 && engine.scene_name() != "main"; ++i) engine.run_frame(0.1);
  ASSERT_EQ(engine.scene_name(), "main");
  engine.run_frame(1.0 / 60);
  expect_advertisement_on_top(window);

  GameManager::Instance().SetType(1);
  eng::GameObject* class3 = engine.find("Button3");
  ASSERT_NE(class3, nullptr);
  ASSERT_NE(class3->button(), nullptr);
  eng::Rect button = engine.ui_rect(class3->button()->rect);
  click_window(engine, button);
  EXPECT_EQ(GameManager::Instance().GetType(), 1) << "the menu heard a click under the card";
  expect_advertisement_on_top(window);

  click_window(engine, engine.ui_rect(engine.overlay()->close));
  EXPECT_EQ(engine.overlay(), nullptr);
  engine.run_frame(1.0 / 60);
  EXPECT_NE(window.shown().items.back().what, "ads/close");
  click_window(engine, button);
  EXPECT_EQ(GameManager::Instance().GetType(), 3);

  window.set_ads(nullptr);
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
