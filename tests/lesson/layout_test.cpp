// The lesson and the timed exercise at other window shapes than the 800x480 layout, reached
// by resizing the window: what the child must see stays whole on the screen, the question
// lies on the board, the cards stay clear of the banner, the background covers the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "lesson_fixture.h"
#include "platform/ads/house_ads.h"

using namespace kidsums;

namespace {

using lesson_testing::LessonGame;

struct Shape {
  int w, h;
};
const Shape kShapes[] = {{800, 480}, {1280, 720}, {1024, 768}, {640, 480},  {2400, 1080},
                         {960, 600}, {480, 800},  {600, 640},  {1920, 1080}};

std::string name(Shape s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// The screen rectangle of a sprite in pixels, origin top-left (as UI rectangles are).
eng::Rect on_screen(const eng::Engine& e, const eng::GameObject& o) {
  eng::Vec3 c = e.world_to_screen_point(o.position());
  eng::Vec2 half{o.sprite()->size.x / 2, o.sprite()->size.y / 2};
  eng::Vec3 corner = e.world_to_screen_point({o.position().x + half.x, o.position().y + half.y, 0});
  float hw = corner.x - c.x, hh = corner.y - c.y;
  return {c.x - hw, static_cast<float>(e.screen_height()) - c.y - hh, 2 * hw, 2 * hh};
}

bool inside(const eng::Rect& in, const eng::Rect& out) {
  return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
         in.y + in.h <= out.y + out.h + 0.5f;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

eng::Rect screen(Shape s) {
  return {0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
}

TEST(LessonLayout, CardsBoardAndQuestionStayOnScreenAndTheQuestionOnTheBoard) {
  for (Shape s : kShapes) {
    SCOPED_TRACE(name(s));
    LessonGame g("en");
    // The window takes its shape after the lesson is up, as when a window is resized.
    g.pose(3, {});
    g.backend.set_screen(s.w, s.h);
    g.frame();
    std::vector<eng::GameObject*> parts = g.card_objects();
    ASSERT_EQ(parts.size(), 3u);
    eng::GameObject* board = g.engine.find("0_9175c_99c9df4b_orig");
    ASSERT_NE(board, nullptr);
    parts.push_back(board);
    for (eng::GameObject* o : parts) EXPECT_TRUE(inside(on_screen(g.engine, *o), screen(s)));
    eng::GameObject* question = g.engine.find("Question");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(inside(g.engine.ui_rect(question->text()->rect), on_screen(g.engine, *board)));
    // The board grows into a tall window's height, never onto the cards.
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_FALSE(overlap(on_screen(g.engine, *board), on_screen(g.engine, *parts[i])));
    eng::Rect bg = on_screen(g.engine, *g.engine.find("Background"));
    EXPECT_TRUE(inside(screen(s), bg));
  }
}

// The house network's banner strip as it is placed on the screen, in the lesson.
TEST(LessonLayout, TheCardsStayClearOfTheBanner) {
  for (const char* scene : {"1r", "timed"}) {
    for (Shape s : kShapes) {
      SCOPED_TRACE(std::string(scene) + " " + name(s));
      LessonGame g("en");
      g.backend.set_screen(s.w, s.h);
      eng::HouseAdNetwork net(g.engine, 0);
      g.pose(1, {}, scene);
      auto banner = net.create_banner("unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft);
      banner->load_ad();
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      eng::GameObject* strip = nullptr;
      while (!strip && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        g.frame();
        strip = g.engine.find(eng::HouseAdNetwork::kBannerObject);
      }
      ASSERT_NE(strip, nullptr);
      eng::Rect r = g.engine.ui_rect(strip->image()->rect);
      for (eng::GameObject* card : g.card_objects())
        EXPECT_FALSE(overlap(on_screen(g.engine, *card), r)) << card->name();
    }
  }
}

// The stopwatch, the countdown and the picture of the result are whole and clear of the board
// and of the cards; the countdown is below the bunting along the top of the background.
TEST(TimedLayout, StopwatchCountdownAndResultAreWholeAndVisible) {
  for (Shape s : {Shape{800, 480}, Shape{1024, 768}, Shape{1280, 720}, Shape{1920, 1080},
                  Shape{480, 800}, Shape{600, 640}}) {
    SCOPED_TRACE(name(s));
    LessonGame g("en");
    g.backend.set_screen(s.w, s.h);
    g.pose(1, {}, "timed");
    eng::GameObject* board = g.engine.find("0_9175c_99c9df4b_orig");
    eng::GameObject* watch = g.engine.find("k");
    eng::GameObject* timer = g.engine.find("Timer");
    ASSERT_TRUE(board && watch && timer);
    eng::Rect b = on_screen(g.engine, *board), w = on_screen(g.engine, *watch);
    eng::Rect t = g.engine.ui_rect(timer->text()->rect);
    std::vector<eng::GameObject*> cards = g.card_objects();
    ASSERT_EQ(cards.size(), 3u);
    for (const eng::Rect& r : {w, t}) {
      EXPECT_TRUE(inside(r, screen(s)));
      EXPECT_FALSE(overlap(r, b));
      for (eng::GameObject* c : cards) EXPECT_FALSE(overlap(r, on_screen(g.engine, *c)));
    }
    EXPECT_FALSE(overlap(w, t));
    // The bunting hangs in the top eighth of the background.
    eng::Rect bg = on_screen(g.engine, *g.engine.find("Background"));
    EXPECT_GT(t.y, bg.y + bg.h / 8);

    g.tap_object("Ka" + std::to_string(g.controller()->num_chis));
    g.frame();
    eng::GameObject* star = g.engine.find("k1(Clone)");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(inside(on_screen(g.engine, *star), screen(s)));
    EXPECT_FALSE(overlap(on_screen(g.engine, *star), t));
  }
}

}  // namespace
