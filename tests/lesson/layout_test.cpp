// The lesson at other window shapes than the 800x480 layout, reached by resizing the window:
// the board, the three cards and the question stay whole on the screen, and the background
// covers it.
#include <gtest/gtest.h>

#include "lesson_fixture.h"

namespace {

using lesson_testing::LessonGame;

// The screen rectangle of a sprite, origin bottom-left.
eng::Rect on_screen(const eng::Engine& e, const eng::GameObject& o) {
  eng::Vec3 c = e.WorldToScreenPoint(o.position());
  eng::Vec2 half{o.sprite()->size.x / 2, o.sprite()->size.y / 2};
  eng::Vec3 corner = e.WorldToScreenPoint({o.position().x + half.x, o.position().y + half.y, 0});
  float hw = corner.x - c.x, hh = corner.y - c.y;
  return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

TEST(LessonLayout, EverythingStaysOnScreenAndTheBackgroundCoversIt) {
  struct Case {
    int w, h;
  };
  for (Case s : {Case{800, 480}, Case{1280, 720}, Case{1024, 768}, Case{640, 480}, Case{2400, 1080},
                 Case{960, 600}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    LessonGame g("en");
    // The window takes its shape after the lesson is up, as when a window is resized.
    g.pose(3, {});
    g.backend.set_screen(s.w, s.h);
    g.frame();
    std::vector<eng::GameObject*> parts = g.card_objects();
    ASSERT_EQ(parts.size(), 3u);
    parts.push_back(g.engine.Find("0_9175c_99c9df4b_orig"));
    for (eng::GameObject* o : parts) {
      ASSERT_NE(o, nullptr);
      eng::Rect r = on_screen(g.engine, *o);
      EXPECT_GE(r.x, -0.5f) << o->name();
      EXPECT_GE(r.y, -0.5f) << o->name();
      EXPECT_LE(r.x + r.w, s.w + 0.5f) << o->name();
      EXPECT_LE(r.y + r.h, s.h + 0.5f) << o->name();
    }
    // The question's rectangle lies on the board.
    eng::Rect board = on_screen(g.engine, *parts.back());
    for (eng::GameObject* o : g.engine.objects()) {
      if (!o->text() || o->text()->text().empty()) continue;
      eng::Rect q = g.engine.ui_rect(o->text()->rect);  // origin top-left
      EXPECT_GE(q.x, board.x - 0.5f) << o->name();
      EXPECT_LE(q.x + q.w, board.x + board.w + 0.5f) << o->name();
    }
    eng::Rect bg = on_screen(g.engine, *g.engine.Find("Background"));
    EXPECT_LE(bg.x, 0.5f);
    EXPECT_LE(bg.y, 0.5f);
    EXPECT_GE(bg.x + bg.w, s.w - 0.5f);
    EXPECT_GE(bg.y + bg.h, s.h - 0.5f);
  }
}

}  // namespace
