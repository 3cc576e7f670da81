// The game's own menu and lesson drawn off screen in each of the ten display languages: every
// picture is full, and no two languages give the same picture.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "scenes/scenes.h"
#include "sdl/render_support.h"

namespace {

using namespace sdl_support;

class GameRenderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameRenderTest, EveryLanguageDrawsItsOwnScreen) {
  const std::string scene = GetParam();
  {
    eng::HeadlessBackend probe;
    eng::Engine e(probe);
    scenes::register_game(e);
    if (!e.has_scene(scene)) GTEST_SKIP() << "the scene " << scene << " is not there yet";
  }
  TempDir dir("game-" + scene);
  std::vector<std::string> script;
  for (const std::string& tag : kTags) {
    script.push_back(R"({"language": ")" + tag + R"("})");
    if (scene == "1r") {
      // Through the menu to a class-3 lesson; seed 8 poses a word problem there, so that the
      // question itself is in the language.
      script.push_back(R"({"seed": 8})");
      script.push_back(R"({"load": "main"})");
      script.push_back(R"({"wait": 0.1})");
      script.push_back(R"({"click": "Button3"})");
      script.push_back(R"({"click": "Buttonst"})");
    } else {
      script.push_back(R"({"seed": 7})");
      script.push_back(R"({"load": ")" + scene + R"("})");
    }
    script.push_back(R"({"wait": 0.5})");
    script.push_back(R"({"screenshot": ")" + scene + "-" + tag + R"("})");
  }
  Rendered r = render(dir.path, script, scenes::register_game);
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<Picture> pics;
  for (const std::string& tag : kTags) {
    ASSERT_TRUE(r.files.count(scene + "-" + tag)) << tag;
    Picture p = read_png(r.files[scene + "-" + tag]);
    EXPECT_GT(distinct_colours(p), 200u) << tag;
    EXPECT_LT(flat_share(p), 0.8) << tag;
    pics.push_back(std::move(p));
  }
  for (std::size_t i = 0; i < pics.size(); ++i)
    for (std::size_t j = i + 1; j < pics.size(); ++j)
      EXPECT_NE(pics[i], pics[j]) << kTags[i] << " and " << kTags[j] << " look the same";
}

INSTANTIATE_TEST_SUITE_P(MenuAndLesson, GameRenderTest, ::testing::Values("main", "1r"));

}  // namespace
