// What the window draws of the layout: labels fit their boxes in every language, word problems
// stay readable in a window held upright, buttons show that they are held and which class is
// chosen.
#include <gtest/gtest.h>

#include <algorithm>

#include "lesson/lesson_fixture.h"
#include "menu/menu_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/text_renderer.h"

using namespace kidsums;

namespace {

using eng::sdl::DrawItem;

struct Surface {
  SDL_Surface* s;
  explicit Surface(SDL_Surface* surface) : s(surface) {}
  ~Surface() {
    if (s) SDL_FreeSurface(s);
  }
};

DrawItem label(const std::string& text, int size, float w, float h) {
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.what = text;
  item.rect = {0, 0, w, h};
  item.font_size = size;
  item.align = eng::Align::Center;
  item.middle = true;
  item.bold = true;
  return item;
}

eng::sdl::TextRenderer& renderer() {
  static eng::sdl::TextRenderer r([](const std::string& t) { ADD_FAILURE() << t; });
  return r;
}

// The labels of the menu at the sizes the window draws them: the text stays off the edges of
// its button (a tenth of the button's height at least) and inside it.
TEST(TextFit, MenuLabelsFitTheirButtonsInEveryShapeAndLanguage) {
  struct Case {
    const char* what;
    DisplayLanguage lang;
    std::string text;
    int size;
    float w, h;
  };
  const Case cases[] = {
      {"Japanese class button", DisplayLanguage::Japanese, "1学校のクラス", 28, 200, 80},
      {"Korean class button at 1280x720", DisplayLanguage::Korean, "3 학교 수업", 42, 300, 120},
      {"Portuguese firework switch", DisplayLanguage::Portuguese, "saudação incluídos\n", 22, 200,
       80},
      {"Italian firework switch off", DisplayLanguage::Italian, "Fuochi d'artificio fuori\n", 22,
       200, 80},
      {"English no-ads at 1024x768", DisplayLanguage::English,
       "Version of the app without advertising \n", 19, 256, 102.4f},
      {"Arabic firework switch", DisplayLanguage::Arabic, "الألعاب النارية خارج\n", 22, 200, 80},
      {"French prompt", DisplayLanguage::French, "Choisissez une classe et appuyez sur play", 28,
       620, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface s(renderer().render(label(c.text, c.size, c.w, c.h), code(c.lang)));
    ASSERT_NE(s.s, nullptr);
    EXPECT_LE(s.s->w, c.w - 0.2f * c.h);
    EXPECT_LE(s.s->h, c.h);
  }
}

// "Firework on\n" is centred on its words: the line break at its end adds no empty line.
TEST(TextFit, ALineBreakAtTheEndAddsNoLine) {
  Surface with(renderer().render(label("Firework on\n", 22, 200, 80), "en"));
  Surface without(renderer().render(label("Firework on", 22, 200, 80), "en"));
  ASSERT_TRUE(with.s && without.s);
  EXPECT_EQ(with.s->h, without.s->h);
  EXPECT_EQ(with.s->w, without.s->w);
}

// A text that cannot fit its box is drawn no smaller than a readable size.
TEST(TextFit, ShrinkingStopsAtAReadableSize) {
  std::string word(40, 'W');
  Surface tiny(renderer().render(label(word, 40, 60, 30), "en"));
  Surface readable(renderer().render(label("W", 16, 1000, 1000), "en"));
  ASSERT_TRUE(tiny.s && readable.s);
  EXPECT_EQ(tiny.s->h, readable.s->h);
  // Asked for a size below that, a text keeps it.
  Surface small(renderer().render(label("W", 12, 1000, 1000), "en"));
  Surface asked(renderer().render(label(word, 12, 60, 30), "en"));
  ASSERT_TRUE(small.s && asked.s);
  EXPECT_EQ(asked.s->h, small.s->h);
}

// Every class-3 word problem on the board of a lesson, in a phone held upright, a squarish
// window, at 4:3, 5:3 and 16:9: drawn at 16 px at least, and whole inside the question's box,
// which lies inside the board's frame.
TEST(WordProblems, AreReadableAndFitTheBoardInEveryShape) {
  struct Shape {
    int w, h;
  };
  for (Shape shape :
       {Shape{480, 800}, Shape{600, 640}, Shape{1024, 768}, Shape{800, 480}, Shape{1280, 720}})
    for (const char* tag : {"en-US", "pt-BR", "ja-JP", "ar-EG", "ru-RU"}) {
      DisplayLanguage lang = language_of_tag(tag);
      for (int row = 0; row < 36; ++row) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " " + tag + " row " +
                     std::to_string(row));
        lesson_testing::LessonGame g(tag);
        g.backend.set_screen(shape.w, shape.h);
        g.pose(3, {0, 4.5f, static_cast<float>(row)});
        ASSERT_EQ(g.controller()->ds, 4);
        eng::sdl::DrawList list = eng::sdl::build_draw_list(g.engine);
        auto item = std::find_if(list.items.begin(), list.items.end(), [&](const DrawItem& i) {
          return i.kind == DrawItem::Kind::Text && i.what == g.controller()->prim;
        });
        ASSERT_NE(item, list.items.end());
        EXPECT_GE(item->font_size, 16);
        Surface s(renderer().render(*item, code(lang)));
        ASSERT_NE(s.s, nullptr);
        EXPECT_LE(s.s->w, item->rect.w);
        EXPECT_LE(s.s->h, item->rect.h);
      }
    }
}

struct MenuDrawing : menu_testing::Menu {
  // The colour the menu's picture of that object is drawn with.
  eng::Color drawn(const std::string& name) {
    eng::sdl::DrawList list = eng::sdl::build_draw_list(engine);
    eng::Rect r = engine.ui_rect(object(name).image()->rect);
    for (const DrawItem& i : list.items)
      if (i.kind == DrawItem::Kind::Picture && i.rect.x == r.x && i.rect.y == r.y &&
          i.what == object(name).image()->picture())
        return i.color;
    ADD_FAILURE() << "no picture drawn for " << name;
    return {};
  }
  void hold_over(const std::string& name, bool down) {
    eng::Rect r = engine.ui_rect(object(name).image()->rect);
    // Input has its origin at the bottom-left corner.
    input.pointer = {r.x + r.w / 2, static_cast<float>(engine.screen_height()) - r.y - r.h / 2};
    input.button_down = down;
    input.button_held = true;
    frame();
  }
};

bool darker(eng::Color a, eng::Color b) {
  return a.r < b.r && a.g < b.g && a.b < b.b && a.a == b.a;
}

TEST(MenuButtons, TheChosenClassStaysMarkedUntilAnotherIsChosen) {
  MenuDrawing m;
  m.show();
  const eng::Color plain{1, 1, 1, 1};
  // The menu starts at class 1.
  EXPECT_NE(m.drawn("Button1"), plain);
  EXPECT_EQ(m.drawn("Button2"), plain);
  EXPECT_EQ(m.drawn("Button3"), plain);
  eng::Color chosen = m.drawn("Button1");
  m.click("Button3");
  m.frames(30);
  EXPECT_EQ(m.drawn("Button1"), plain);
  EXPECT_EQ(m.drawn("Button3"), chosen);
  m.click("Firework");
  EXPECT_EQ(m.drawn("Button3"), chosen);
  EXPECT_EQ(m.drawn("Firework"), plain);
}

TEST(MenuButtons, AButtonIsDrawnDarkerWhileHeld) {
  for (const char* name : {"Button2", "Play", "Firework", "Topaint"}) {
    SCOPED_TRACE(name);
    MenuDrawing m;
    m.show();
    eng::Color before = m.drawn(name);
    m.hold_over(name, true);
    EXPECT_TRUE(darker(m.drawn(name), before));
    m.hold_over(name, false);
    EXPECT_TRUE(darker(m.drawn(name), before));
    EXPECT_EQ(m.drawn("Exit"), (eng::Color{1, 1, 1, 1}));
    // Let go away from the button: nothing is clicked, and it is drawn as before.
    m.input.pointer = {1, 1};
    m.input.button_held = false;
    m.input.button_up = true;
    m.frame();
    EXPECT_EQ(m.drawn(name), before);
  }
}

}  // namespace
