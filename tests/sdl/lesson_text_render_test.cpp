// The question of a lesson as the game draws it off screen: an Arabic sign exercise keeps its
// numbers in the order of the answer cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/scenes.h"
#include "sdl/render_support.h"

using namespace kidsums;

namespace {

using namespace sdl_support;

// Draws the class-1 Arabic sign exercises "7 .. 1", "3 .. 1" and "7 .. 4" and finds, by the
// columns of the board that change with each number, where each number stands.
TEST(LessonTextRender, TheArabicSignExerciseShowsItsFirstNumberLeftOfItsSecond) {
  TempDir dir("arabic-sign");
  const struct {
    const char* name;
    const char* draws;  // the lesson's first draw, the kind (sign), the two numbers
  } lessons[] = {
      {"seven-one", "[1.2, -1.5, 7.2, 1.5]"},
      {"three-one", "[1.2, -1.5, 3.2, 1.5]"},
      {"seven-four", "[1.2, -1.5, 7.2, 4.5]"},
  };
  std::vector<std::string> script = {R"({"language": "ar-EG"})"};
  for (const auto& l : lessons) {
    script.push_back(R"({"load": "main"})");
    script.push_back(R"({"wait": 0.2})");
    script.push_back(R"({"click": "Button1"})");
    script.push_back(std::string(R"({"draws": )") + l.draws + "}");
    script.push_back(R"({"click": "Buttonst"})");
    script.push_back(R"({"wait": 1.5})");
    script.push_back(R"({"dump": "lesson"})");
    script.push_back(std::string(R"({"screenshot": ")") + l.name + R"("})");
  }
  Rendered r = render(dir.path, script, scenes::register_game);
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<std::string> questions;
  for (const auto& e : r.trace)
    if (e["ev"] == "dump") questions.push_back(e["lesson"]["prim"].get<std::string>());
  ASSERT_EQ(questions, (std::vector<std::string>{"إدراج علامة 7 .. 1", "إدراج علامة 3 .. 1",
                                                 "إدراج علامة 7 .. 4"}));

  Picture base = read_png(r.files["seven-one"]);
  // Glyph against board, not the faint shading differences between two draws of the board.
  auto far_apart = [](std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
      int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      if (d > 64 || d < -64) return true;
    }
    return false;
  };
  auto differs = [&](const Picture& p, int x, int y) {
    auto i = static_cast<std::size_t>(y * p.w + x);
    return far_apart(p.px[i], base.px[i]);
  };
  // Between two of these lessons only the numbers of the question and the order of the answer
  // cards below it change, so the first run of rows from the top where a picture's glyphs
  // differ from base is the question's line, wherever it stands.
  const Picture three_one = read_png(r.files["three-one"]);
  const Picture seven_four = read_png(r.files["seven-four"]);
  ASSERT_EQ(three_one.w, base.w);
  ASSERT_EQ(three_one.h, base.h);
  ASSERT_EQ(seven_four.w, base.w);
  ASSERT_EQ(seven_four.h, base.h);
  auto row_changed = [&](int y) {
    for (const Picture* p : {&three_one, &seven_four})
      for (int x = 0; x < p->w; ++x)
        if (differs(*p, x, y)) return true;
    return false;
  };
  int top = 0;
  while (top < base.h && !row_changed(top)) ++top;
  ASSERT_LT(top, base.h) << "the numbers of the question did not change the picture";
  int bottom = top;
  while (bottom + 1 < base.h && row_changed(bottom + 1)) ++bottom;
  // One line of text, not the board drawn differently from lesson to lesson.
  ASSERT_LT(bottom - top, base.h / 10) << "rows " << top << " to " << bottom << " changed";
  auto changed_columns = [&](const Picture& p) {
    std::vector<int> cols;
    for (int x = 0; x < p.w; ++x)
      for (int y = top; y <= bottom; ++y)
        if (differs(p, x, y)) {
          cols.push_back(x);
          break;
        }
    return cols;
  };
  // "3 .. 1" changes the first number of "7 .. 1", "7 .. 4" the second.
  std::vector<int> first = changed_columns(three_one);
  std::vector<int> second = changed_columns(seven_four);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_LT(first.back(), second.front());
}

}  // namespace
