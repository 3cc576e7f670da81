// The question of a lesson as the game draws it off screen: an Arabic sign exercise keeps its
// numbers in the order of the answer cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/scenes.h"
#include "sdl/render_support.h"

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
  // The columns of the question's line on the board where a picture differs from base.
  auto changed_columns = [&](const Picture& p) {
    std::vector<int> cols;
    EXPECT_EQ(p.w, base.w);
    EXPECT_EQ(p.h, base.h);
    for (int x = p.w / 8; x < p.w * 7 / 8; ++x)
      for (int y = p.h * 26 / 100; y < p.h * 36 / 100; ++y)
        if (far_apart(p.px[static_cast<std::size_t>(y * p.w + x)],
                      base.px[static_cast<std::size_t>(y * base.w + x)])) {
          cols.push_back(x);
          break;
        }
    return cols;
  };
  std::vector<int> first = changed_columns(read_png(r.files["three-one"]));
  std::vector<int> second = changed_columns(read_png(r.files["seven-four"]));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_LT(first.back(), second.front());
}

}  // namespace
