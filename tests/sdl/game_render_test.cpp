// The game's own menu and lesson drawn off screen in each of the ten display languages: every
// picture is full, and no two languages give the same picture.
#include <gtest/gtest.h>

#include <map>

#include "platform/headless/headless_backend.h"
#include "scenes/scenes.h"
#include "sdl/render_support.h"

using namespace kidsums;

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

// A lesson drawn after another one in the same run looks as it does in a run of its own: what
// the window keeps from earlier frames (scaled pictures, texts) must not show.
TEST(GameRenderHistory, ALessonLooksTheSameAfterAnother) {
  auto lesson = [](const char* draws, const char* name) {
    return std::vector<std::string>{R"({"load": "main"})",
                                    R"({"wait": 0.2})",
                                    R"({"click": "Button1"})",
                                    std::string(R"({"draws": )") + draws + "}",
                                    R"({"click": "Buttonst"})",
                                    R"({"wait": 1.5})",
                                    std::string(R"({"screenshot": ")") + name + R"("})"};
  };
  auto run = [&](const std::string& dir_name, const std::vector<std::vector<std::string>>& parts) {
    TempDir dir(dir_name);
    std::vector<std::string> script = {R"({"language": "ar-EG"})"};
    for (const auto& part : parts) script.insert(script.end(), part.begin(), part.end());
    Rendered r = render(dir.path, script, scenes::register_game);
    EXPECT_EQ(r.status, 0) << r.errors;
    std::map<std::string, Picture> pics;
    for (const auto& [name, file] : r.files) pics[name] = read_png(file);
    return pics;
  };
  const char* seven_one = "[1.2, -1.5, 7.2, 1.5]";
  const char* three_one = "[1.2, -1.5, 3.2, 1.5]";
  auto both = run("history-both", {lesson(seven_one, "first"), lesson(three_one, "second")});
  auto alone = run("history-alone", {lesson(three_one, "second")});
  ASSERT_TRUE(both.count("second") && alone.count("second"));
  const Picture &after = both["second"], &fresh = alone["second"];
  ASSERT_EQ(after.px.size(), fresh.px.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < after.px.size(); ++i) differing += after.px[i] != fresh.px[i];
  EXPECT_EQ(differing, 0u) << "pixels that differ from the lesson drawn in a run of its own";
}

}  // namespace
