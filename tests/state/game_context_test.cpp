// Two engines in one program, each with its own game context: its manager, its advertising
// units and its banks, whichever engine was made last and whichever runs a frame.
#include "state/game_context.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/units.h"
#include "lesson/word_banks.h"
#include "scenes/scenes.h"
#include "state/game_manager.h"
#include "support/harness.h"

using namespace kidsums;

using testing_support::Harness;

namespace {

// Counts one right answer on the game manager every frame.
class AnswerEachFrame : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(AnswerEachFrame)
  void update() override { GameManager::Instance().SetBa(1); }
};

void add_answering_scene(eng::Engine& engine) {
  engine.register_scene("answer",
                        [](eng::Engine& e) { e.create_object("answerer").add<AnswerEachFrame>(); });
  engine.load_scene("answer");
}

TEST(GameContext, TwoEnginesRunningInTurnEachKeepTheirOwnManager) {
  Harness a;
  add_answering_scene(a.engine);
  Harness b;  // made last: the engine of code that runs outside any frame
  add_answering_scene(b.engine);
  for (int i = 0; i < 5; ++i) {
    if (i < 3) a.frame();
    b.frame();
  }
  GameManager* in_a = GameContext::of(a.engine).manager;
  GameManager* in_b = GameContext::of(b.engine).manager;
  ASSERT_NE(in_a, nullptr);
  ASSERT_NE(in_b, nullptr);
  EXPECT_NE(in_a, in_b);
  EXPECT_EQ(in_a->B1, 3);
  EXPECT_EQ(in_b->B1, 5);
  EXPECT_EQ(a.engine.find("[GameManager]")->get<GameManager>(), in_a);
  EXPECT_EQ(&GameManager::Instance(), in_b);
}

TEST(GameContext, WhenTheNewerEngineEndsTheOlderOneIsTheGamesAgain) {
  Harness a;
  GameManager& in_a = GameManager::Instance();
  {
    Harness b;
    EXPECT_NE(&GameManager::Instance(), &in_a);
  }
  EXPECT_EQ(&GameManager::Instance(), &in_a);
  EXPECT_EQ(GameManager::existing(), &in_a);
}

TEST(GameContext, UnitsAndBanksAreThoseHandedToTheEngine) {
  auto context = std::make_shared<GameContext>();
  context->banks = lesson::load_game_banks();
  ads::AdUnits units;
  units.banner = "house-banner";
  context->units = std::make_shared<const ads::AdUnits>(units);
  Harness a;
  scenes::register_game_with(a.engine, context);
  Harness b;
  scenes::register_game(b.engine);

  EXPECT_EQ(&lesson::banks_of(a.engine), context->banks.get());
  EXPECT_EQ(ads::units(a.engine).banner, "house-banner");
  // The other engine has the game's own units and loads banks of its own when first asked.
  EXPECT_EQ(ads::units(b.engine).banner, ads::AdUnits{}.banner);
  EXPECT_EQ(GameContext::of(b.engine).banks, nullptr);
  const lesson::Banks& own = lesson::banks_of(b.engine);
  EXPECT_NE(&own, context->banks.get());
  EXPECT_EQ(own.of(2, DisplayLanguage::English)[7].answer, 11);
}

}  // namespace
