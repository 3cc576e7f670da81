// What a child sees of an answer in the game's own lesson: the tapped card green at once and
// the question completed on the board, or the tapped card shaking red for half a second; and
// the row of recent answers under the board, in every window shape.
#include <gtest/gtest.h>

#include <string>

#include "cards/card_look.h"
#include "lesson/answer_stars.h"
#include "lesson/completed_question.h"
#include "lesson/lesson_controller.h"
#include "platform/render/draw_list.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/harness.h"

using namespace kidsums;
using cards::CardLook;
using testing_support::Harness;

namespace {

// A class-1 lesson in English with the firework off (a right answer reloads after 2 s).
struct Lesson {
  Harness h;
  LessonController* lesson = nullptr;

  explicit Lesson(int seed = 5, int width = 800, int height = 480) {
    scenes::register_game(h.engine);
    h.backend.set_screen(width, height);
    h.engine.random().seed(static_cast<std::uint64_t>(seed));
    GameManager::Instance().SetType(1);
    GameManager::Instance().SetF(0);
    load();
  }
  void load() {
    h.engine.load_scene("1r");
    h.frame();
    lesson = enabled_lesson_controller(*h.engine.find("Main Camera"));
  }
  std::string right_card() const { return "Ka" + std::to_string(lesson->num_chis); }
  std::string wrong_card() const {
    for (std::int32_t v : lesson->slots)
      if (v != lesson->num_chis) return "Ka" + std::to_string(v);
    return "";
  }
  eng::GameObject& card(const std::string& name) { return *h.engine.find(name); }
  eng::GameObject* wash() { return h.engine.find("CardWash"); }
  eng::GameObject* glow() { return h.engine.find("CardGlow"); }
  const std::string& question() { return h.engine.find("Question")->text()->text(); }
};

void expect_colour(eng::Color got, eng::Color want, float alpha) {
  EXPECT_FLOAT_EQ(got.r, want.r);
  EXPECT_FLOAT_EQ(got.g, want.g);
  EXPECT_FLOAT_EQ(got.b, want.b);
  EXPECT_FLOAT_EQ(got.a, alpha);
}

TEST(AnswerLook, ARightCardTurnsGreenAtOnceAndTheBoardShowsTheCompletedQuestion) {
  Lesson l;
  const std::string prim = l.lesson->prim;
  EXPECT_EQ(l.wash(), nullptr);  // a lesson without taps has no look
  l.h.clear_trace();
  l.h.tap_object(l.right_card());

  eng::GameObject* wash = l.wash();
  ASSERT_NE(wash, nullptr);
  ASSERT_NE(l.glow(), nullptr);
  EXPECT_GT(wash->sprite()->tint.a, 0.4f);
  expect_colour(wash->sprite()->tint, CardLook::kRight, wash->sprite()->tint.a);
  expect_colour(l.glow()->sprite()->tint, CardLook::kRight, 1);
  // The cards after the tapped one make their press movements after it in the frame: the look
  // is on the card's place from the next frame on.
  l.h.frame();
  EXPECT_EQ(wash->position().x, l.card(l.right_card()).position().x);
  EXPECT_EQ(wash->position().y, l.card(l.right_card()).position().y);
  // Only the tapped card has a look, though all three cards handled the tap.
  EXPECT_EQ(l.h.engine.find_all("CardWash").size(), 1u);

  std::string done = lesson::completed_question(prim, l.lesson->ds, l.lesson->ot);
  EXPECT_NE(done, prim);
  EXPECT_EQ(l.question(), done);
  auto texts = l.h.events("text");
  ASSERT_EQ(texts.size(), 1u);  // set once, not once per card
  EXPECT_EQ(texts[0]["text"], done);

  // Green until the reload, which comes when it always did.
  l.h.wait(1.9);
  expect_colour(l.wash()->sprite()->tint, CardLook::kRight, wash->sprite()->tint.a);
  EXPECT_TRUE(l.h.events("scene").empty());
  l.h.wait(0.15);
  ASSERT_EQ(l.h.events("scene").size(), 1u);
  EXPECT_EQ(l.h.engine.find("CardWash"), nullptr);
}

TEST(AnswerLook, AWrongCardShakesRedForHalfASecondThenLooksAsBefore) {
  Lesson l;
  const std::string name = l.wrong_card();
  ASSERT_FALSE(name.empty());
  const eng::Vec3 at = l.card(name).position();
  const std::string prim = l.lesson->prim;
  l.h.tap_object(name);
  eng::GameObject& card = l.card(name);
  ASSERT_NE(l.wash(), nullptr);
  expect_colour(l.wash()->sprite()->tint, CardLook::kWrong, l.wash()->sprite()->tint.a);
  EXPECT_GT(l.wash()->sprite()->tint.a, 0.3f);

  // It shakes sideways on the screen, and the look moves with it; the card itself only makes
  // the press movement of the three cards. The card's picture is drawn where the shake has it.
  const std::string picture = "kards/kard" + name.substr(2);
  float widest = 0;
  int drawn_shaken = 0;
  for (int i = 0; i < 20; ++i) {
    l.h.frame();
    EXPECT_FLOAT_EQ(card.sprite()->offset.y, 0);
    EXPECT_EQ(l.wash()->sprite()->offset.x, card.sprite()->offset.x);
    widest = std::max(widest, std::abs(card.sprite()->offset.x));
    if (drawn_shaken > 0 || std::abs(card.sprite()->offset.x) < 0.08f) continue;
    for (const auto& item : eng::sdl::build_draw_list(l.h.engine).items) {
      if (item.what != picture) continue;
      ++drawn_shaken;
      float centre = item.rect.x + item.rect.w / 2;
      eng::Vec3 shaken = card.position() + eng::Vec3{card.sprite()->offset.x, 0, 0};
      EXPECT_NEAR(centre, l.h.engine.world_to_screen_point(shaken).x, 0.5f);
      EXPECT_GT(std::abs(centre - l.h.engine.world_to_screen_point(card.position()).x), 2);
    }
  }
  EXPECT_GE(drawn_shaken, 1);
  EXPECT_GT(widest, 0.08f);
  EXPECT_LT(widest, 0.3f);
  EXPECT_FLOAT_EQ(card.position().x, at.x + 0.3f);
  EXPECT_FLOAT_EQ(card.position().y, at.y - 0.3f);

  l.h.wait(0.2);  // past half a second since the tap
  EXPECT_EQ(card.sprite()->offset.x, 0);
  EXPECT_EQ(l.wash()->sprite()->tint.a, 0);
  EXPECT_EQ(l.glow()->sprite()->tint.a, 0);
  EXPECT_EQ(l.question(), prim);  // a wrong answer completes nothing
  l.h.wait(0.5);                  // the press movement undone at 1 s, as before
  EXPECT_EQ(card.position().x, at.x);
  EXPECT_EQ(card.position().y, at.y);
  EXPECT_EQ(l.h.events("scene").size(), 1u);  // only the first load
}

TEST(AnswerLook, TheRowShowsTheLastTenAnswersOfTheRunOncePerTap) {
  Lesson l(11);
  auto tints = [&] {
    std::string row;
    for (int i = 1; i <= 10; ++i) {
      const eng::Color c = l.h.engine.find("Star" + std::to_string(i))->sprite()->tint;
      row += c.a == 0 ? '.' : c.r == lesson::AnswerStars::kRight.r ? 'R' : 'W';
    }
    return row;
  };
  EXPECT_EQ(tints(), "..........");
  l.h.tap_object(l.wrong_card());
  l.h.frame();
  EXPECT_EQ(tints(), "W.........");
  EXPECT_FLOAT_EQ(l.h.engine.find("Star1")->position().x, 0);  // the row is centred
  std::string want = "W";
  // Right answers reload the lesson; the row goes on in the new one.
  for (int i = 0; i < 11; ++i) {
    l.h.tap_object(l.right_card());
    l.h.frame();
    want += 'R';
    if (want.size() > 10) want.erase(0, 1);
    EXPECT_EQ(tints(), want + std::string(10 - want.size(), '.'));
    l.h.wait(2.1);
    l.lesson = enabled_lesson_controller(*l.h.engine.find("Main Camera"));
  }
  EXPECT_EQ(tints(), "RRRRRRRRRR");
  EXPECT_EQ(GameManager::Instance().B1, 36);  // the score still counts each card's handling
  // The menu starts a new run.
  l.h.engine.load_scene("main");
  l.h.frame();
  l.load();
  EXPECT_EQ(tints(), "..........");
}

// In every window shape the row lies under the board, clear of it and of the cards, and
// inside the view.
TEST(AnswerLook, TheRowStandsUnderTheBoardInEveryWindowShape) {
  for (auto [w, h] : {std::pair{800, 480}, {1024, 768}, {1280, 720}, {480, 800}, {600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Lesson l(3, w, h);
    l.h.frame();
    const eng::GameObject* board = l.h.engine.find("0_9175c_99c9df4b_orig");
    float board_bottom = board->position().y - board->sprite()->size.y / 2;
    float half_h = l.h.engine.view_half_height();
    float half_w = half_h * static_cast<float>(w) / static_cast<float>(h);
    for (int i = 1; i <= 10; ++i) {
      const eng::GameObject* star = l.h.engine.find("Star" + std::to_string(i));
      float r = star->sprite()->size.x / 2;
      eng::Vec3 p = star->position();
      EXPECT_LT(p.y + r, board_bottom);
      EXPECT_TRUE(p.y - r > -1.8f || p.y + r < -4.2f) << "among the cards at y " << p.y;
      EXPECT_GT(p.y - r, -half_h);
      EXPECT_LT(std::abs(p.x) + r, half_w);
    }
  }
}

}  // namespace

namespace {

// The lesson that draws its question in the GUI pass completes it there.
TEST(AnswerLook, TheGuiLessonShowsTheCompletedQuestionToo) {
  Harness h;
  scenes::register_game(h.engine);
  h.backend.set_language("ru");
  h.engine.random().seed(4);
  GameManager::Instance().SetType(1);
  GameManager::Instance().SetF(0);
  h.engine.load_scene("gui_lesson");
  h.frame();
  LessonController* lesson = enabled_lesson_controller(*h.engine.find("Main Camera"));
  ASSERT_NE(lesson, nullptr);
  auto shows = [&](const std::string& text) {
    for (const eng::GuiLabel& l : h.engine.gui().labels())
      if (l.text == " " + text) return true;
    return false;
  };
  EXPECT_TRUE(shows(lesson->prim));
  std::string done = lesson::completed_question(lesson->prim, lesson->ds, lesson->ot);
  h.tap_object("Ka" + std::to_string(lesson->num_chis));
  EXPECT_TRUE(shows(done));
  EXPECT_FALSE(shows(lesson->prim));
}

}  // namespace
