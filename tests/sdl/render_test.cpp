// Off-screen rendering of scenes made here: every kind of thing the renderer draws, and texts
// in each display language.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "sdl/render_support.h"
#include "state/display_language.h"

using namespace kidsums;

namespace {

using namespace sdl_support;

const PerLanguage<const char*> kGreeting = {
    "Реши пример: 7 + 5",    "Rechne aus: 7 + 5", "Risolvi: 7 + 5", "عند النجار 25 لوحًا (1/12)؟",
    "算一算：7 + 5",         "Calcule : 7 + 5",   "Resolva: 7 + 5", "문제를 풀어요: 7 + 5",
    "けいさんしてね：7 + 5", "Solve it: 7 + 5"};

// Shows the greeting of the display language as a retained text and as a GUI label.
class Greeting : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Greeting)
  void start() override {
    eng::Text& t = game_object().add_text();
    t.rect = {{0.5f, 0.2f}, {0, 0}, {600, 60}};
    t.set_font_size(36);
    t.set_text(pick(kGreeting, GetLanguage()));
  }
  void on_gui() override {
    eng::GUIStyle style;
    style.font_size = 20;
    engine().gui().label({20, 400, 300, 60}, pick(kGreeting, GetLanguage()), style);
  }
};

// A long word problem in a narrow GUI label.
class LongLabel : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(LongLabel)
  void on_gui() override {
    eng::GUIStyle style;
    style.font_size = 22;
    engine().gui().label({250, 100, 300, 300}, text, style);
  }
  std::string text;
};

// A scene with a background picture, a card sprite, a UI picture, a text button, an additive
// line, a particle burst and the greeting.
void register_sample(eng::Engine& e) {
  e.register_scene("sample", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    e.create_object("bg", {0, 0, 5}).add_sprite("bg/menu", {16.67f, 10});
    e.create_object("card", {-3, 0, 0}).add_sprite("kards/kard7", {2.4f, 2.4f});
    eng::GameObject& home = e.create_object("home");
    home.add_image().rect = {{0, 0}, {36, 36}, {56, 56}};
    home.image()->set_picture("nav/home");
    eng::GameObject& b = e.create_object("button");
    b.add_button().rect = {{0.8f, 0.8f}, {0, 0}, {120, 50}};
    eng::LineRenderer& l = e.create_object("line").add_line();
    l.material.additive = true;
    l.start_width = l.end_width = 0.2f;
    l.start_color = {1, 0.2f, 0.2f, 1};
    l.end_color = {0.2f, 0.2f, 1, 1};
    l.set_position_count(3);
    l.set_position(0, {1, -3, 0});
    l.set_position(1, {3, -1, 0});
    l.set_position(2, {5, -3, 0});
    eng::ParticleBurst& p = e.create_object("burst", {3, 2, 0}).add_particles();
    p.picture = "pp/spark";
    p.colors = {{1, 0.8f, 0.1f, 1}, {0.3f, 1, 0.4f, 1}};
    e.create_object("greeting").add<Greeting>();
  });
  e.register_scene("long", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera().background = {1, 1, 1, 1};
    e.create_object("label").add<LongLabel>().text =
        GetLanguage() == DisplayLanguage::Arabic
            ? "باضت 2 من الدجاجات الرومية 7 بيضات لكل واحدة، وباضت دجاجة 43 بيضة. كم بيضة "
              "باضت الدجاجة أكثر مما باضته الـ 2 من الدجاجات الرومية؟"
            : "七面鳥2羽がそれぞれ卵を7個ずつ産み、めんどりは卵を43個産みました。めんどりは七面"
              "鳥2羽より卵を何個多く産みましたか。";
  });
  e.register_scene("text_only", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera().background = {1, 1, 1, 1};
    e.create_object("greeting").add<Greeting>();
  });
}

TEST(RenderTest, ASceneDrawsAFullPictureAndTheLanguageShowsInIt) {
  TempDir dir("render");
  Rendered r =
      render(dir.path,
             {R"({"language": "ru-RU"})", R"({"load": "sample"})", R"({"frames": 20})",
              R"({"screenshot": "ru"})", R"({"language": "ar-EG"})", R"({"load": "sample"})",
              R"({"frames": 20})", R"({"screenshot": "ar"})", R"({"screenshot": "ar-again"})"},
             register_sample);
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(r.files.size(), 3u);
  EXPECT_EQ(r.files["ru"], (dir.path / "ru.png").string());
  Picture ru = read_png(r.files["ru"]), ar = read_png(r.files["ar"]);
  ASSERT_EQ(ru.w, 800);
  ASSERT_EQ(ru.h, 480);
  EXPECT_GT(distinct_colours(ru), 1000u);
  EXPECT_LT(flat_share(ru), 0.5);
  // Only the texts differ between the two.
  EXPECT_GT(pixels_differing(ru, ar), 500u);
  // Drawing the same frame twice gives the same picture.
  EXPECT_EQ(ar, read_png(r.files["ar-again"]));
}

TEST(RenderTest, TheScreenSizeOfTheScriptIsThePictureSize) {
  TempDir dir("size");
  Rendered r = render(dir.path,
                      {R"({"screen": [1024, 600]})", R"({"load": "sample"})", R"({"frames": 2})",
                       R"({"screenshot": "big"})"},
                      register_sample);
  ASSERT_EQ(r.status, 0) << r.errors;
  Picture p = read_png(r.files["big"]);
  EXPECT_EQ(p.w, 1024);
  EXPECT_EQ(p.h, 600);
}

// Every language's text is drawn: the white screen gets dark pixels, in both the retained text
// and the GUI label, and no two languages look alike.
TEST(RenderTest, TextsOfEveryLanguageAreDrawn) {
  TempDir dir("texts");
  std::vector<std::string> script;
  for (const std::string& tag : kTags) {
    script.push_back(R"({"language": ")" + tag + R"("})");
    script.push_back(R"({"load": "text_only"})");
    script.push_back(R"({"frames": 2})");
    script.push_back(R"({"screenshot": ")" + tag + R"("})");
  }
  Rendered r = render(dir.path, script, register_sample);
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<Picture> pics;
  for (const std::string& tag : kTags) {
    Picture p = read_png(r.files[tag]);
    std::size_t dark_top = 0, dark_label = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        std::uint32_t c = p.px[static_cast<std::size_t>(y * p.w + x)];
        bool dark = ((c >> 16) & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128;
        if (dark && y < 160) ++dark_top;
        if (dark && y >= 400) ++dark_label;
      }
    EXPECT_GT(dark_top, 300u) << tag;
    EXPECT_GT(dark_label, 100u) << tag;
    pics.push_back(std::move(p));
  }
  for (std::size_t i = 0; i < pics.size(); ++i)
    for (std::size_t j = i + 1; j < pics.size(); ++j)
      EXPECT_GT(pixels_differing(pics[i], pics[j]), 200u) << kTags[i] << " " << kTags[j];
}

}  // namespace

namespace {

// Long texts wrap into several lines inside the label's width, in Arabic (at blanks) and in
// Japanese (between characters).
TEST(RenderTest, LongTextsWrapInsideTheirRectangle) {
  TempDir dir("wrap");
  Rendered r = render(dir.path,
                      {R"({"language": "ar"})", R"({"load": "long"})", R"({"frames": 2})",
                       R"({"screenshot": "ar"})", R"({"language": "ja"})", R"({"load": "long"})",
                       R"({"frames": 2})", R"({"screenshot": "ja"})"},
                      register_sample);
  ASSERT_EQ(r.status, 0) << r.errors;
  for (const char* name : {"ar", "ja"}) {
    Picture p = read_png(r.files[name]);
    int left = p.w, right = 0, top = p.h, bottom = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        if ((p.px[static_cast<std::size_t>(y * p.w + x)] & 0xFF) < 100) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    EXPECT_GE(left, 250) << name;
    EXPECT_LE(right, 550) << name;
    EXPECT_GT(right - left, 200) << name;  // the lines fill the width
    EXPECT_GE(top, 100) << name;
    EXPECT_GT(bottom - top, 3 * 22) << name;  // more than three lines
  }
}

}  // namespace
