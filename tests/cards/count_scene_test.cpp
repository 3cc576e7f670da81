// The count shown in the counting scene: a number that grows with each tap, the tenth
// celebrated with a burst and the praise voice, then the button that starts counting again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/tap_counting.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace kidsums;
using testing_support::Harness;

namespace {

struct CountScene {
  Harness h;
  std::vector<std::string> things;

  explicit CountScene(const std::string& tag = "en") {
    scenes::register_game(h.engine);
    h.backend.set_language(tag);
    h.engine.load_scene("count");
    h.frame();
    for (eng::GameObject* o : h.engine.objects())
      if (o->collider()) things.push_back(o->name());
  }
  const eng::Text& number() { return *h.engine.find("Count")->text(); }
  int count() { return h.engine.find("Main Camera")->get<Kart>()->count; }
  long sounds(const std::string& clip) {
    long n = 0;
    for (const auto& s : h.events("sound")) n += s["clip"] == clip;
    return n;
  }
};

TEST(CountShow, TheNumberGrowsWithEachTapAndTheTenthIsCelebrated) {
  CountScene c;
  ASSERT_EQ(c.things.size(), 10u);
  EXPECT_EQ(c.number().text(), "");
  eng::GameObject* again = nullptr;
  for (eng::GameObject* o : c.h.engine.objects())
    if (o->name() == "Again") again = o;
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->active_self());

  int last_size = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    c.h.tap_object(c.things[i]);
    EXPECT_EQ(c.number().text(), std::to_string(i + 1));
    EXPECT_GT(c.number().font_size(), last_size);
    last_size = c.number().font_size();
  }
  EXPECT_EQ(c.h.engine.find("ps"), nullptr);
  c.h.wait(3);
  EXPECT_FALSE(again->active_self());  // nothing offered before the tenth
  EXPECT_EQ(c.sounds("yes_"), 0);

  c.h.clear_trace();
  c.h.tap_object(c.things[9]);
  EXPECT_EQ(c.number().text(), "10");
  EXPECT_GT(c.number().font_size(), last_size);
  EXPECT_NE(c.h.engine.find("ps"), nullptr);  // the burst at once
  ASSERT_EQ(c.h.events("create").size(), 1u);
  EXPECT_EQ(c.h.events("create")[0]["template"], "pp");
  EXPECT_EQ(c.sounds("sound/sound10"), 1);
  EXPECT_EQ(c.sounds("yes_"), 0);  // the praise waits for "ten" to be said
  c.h.wait(CountShow::kPraiseAfter);
  EXPECT_EQ(c.sounds("yes_"), 1);
  EXPECT_FALSE(again->active_self());
  c.h.wait(CountShow::kOfferAfter - CountShow::kPraiseAfter);
  EXPECT_TRUE(again->active_self());
  EXPECT_TRUE(c.h.events("missing").empty());

  // Counting again: a fresh scene with all ten things and no count.
  c.h.clear_trace();
  c.h.engine.click_in_next_frame(*again);
  c.h.frame();
  c.h.frame();
  ASSERT_EQ(c.h.events("scene").size(), 1u);
  EXPECT_EQ(c.h.events("scene")[0]["name"], "count");
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(c.number().text(), "");
  for (const std::string& name : c.things) EXPECT_NE(c.h.engine.find(name), nullptr);
}

TEST(CountShow, ThePraiseIsTheRightAnswerVoiceOfTheDisplayLanguage) {
  for (auto [tag, voice] : {std::pair{"de", "yes_ge"}, {"ja", "yes_ja"}, {"ar", "yes_ar"}}) {
    SCOPED_TRACE(tag);
    CountScene c(tag);
    for (const std::string& name : c.things) c.h.tap_object(name);
    c.h.wait(1);
    EXPECT_EQ(c.sounds(voice), 1);
  }
}

}  // namespace
