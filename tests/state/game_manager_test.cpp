/*
 * Exercises the game manager through its lifetime, its score, its first-run flag and its state
 * event. A harness comes first in each test, because Instance() puts the manager on an object of
 * the harness's engine. SetB clears the score, SetBa counts answers and GetBa turns the counts
 * into a mark.
 */
#include "state/game_manager.h"

#include <gtest/gtest.h>

#include "support/harness.h"

using namespace kidsums;

using testing_support::Harness;

namespace {

TEST(GameManager, InstanceIsMadeOnceAndSurvivesSceneLoads) {
  Harness h;
  h.engine.register_scene("a", [](eng::Engine&) {});
  h.engine.load_scene("a");
  GameManager& gm = GameManager::Instance();
  eng::GameObject* object = h.engine.find("[GameManager]");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->get<GameManager>(), &gm);
  EXPECT_EQ(gm.F, 1);
  EXPECT_EQ(gm.gametype, 0);
  EXPECT_EQ(gm.Ba, 0);
  EXPECT_EQ(gm.B1, 0);
  EXPECT_EQ(gm.first, 0);
  EXPECT_EQ(gm.gameState, GameState::NullState);
  h.engine.load_scene("a");
  EXPECT_EQ(&GameManager::Instance(), &gm);
  // The scene makes no objects, so the one left after the second load is the manager's.
  EXPECT_EQ(h.engine.objects().size(), 1u);
}

TEST(GameManager, ADestroyedManagerCountsAsAbsent) {
  Harness h;
  GameManager::Instance().SetType(3);
  h.engine.destroy(*h.engine.find("[GameManager]"));
  // Asked before Instance(), which would make a new manager; type 0 instead of 3 then shows that
  // it is a new one.
  EXPECT_EQ(GameManager::existing(), nullptr);
  EXPECT_EQ(GameManager::Instance().GetType(), 0);
}

// The mark is right * 10 / answers, rounded down: 7 of 9 is 7.77, so 7. No answers give 0 rather
// than a division by zero.
TEST(GameManager, MarkIsTruncatedAndLogged) {
  Harness h;
  GameManager& gm = GameManager::Instance();
  struct Case {
    int right, answers, mark;
  };
  for (Case c : {Case{0, 0, 0}, {7, 9, 7}, {1, 8, 1}, {3, 3, 10}, {2, 3, 6}, {5, 9, 5}}) {
    gm.SetB();
    for (int i = 0; i < c.answers; ++i) gm.SetBa(i < c.right ? 1 : 0);
    EXPECT_EQ(gm.GetBa(), c.mark) << c.right << " of " << c.answers;
    EXPECT_EQ(h.logs().back(), std::to_string(c.mark));
  }
}

TEST(GameManager, RecordsAnswersAndResets) {
  Harness h;
  GameManager& gm = GameManager::Instance();
  gm.SetBa(1);
  // Drops the answer counted above, leaving 2 right of 3 and a mark of 6.
  gm.SetB();
  gm.SetBa(1);
  gm.SetBa(1);
  gm.SetBa(0);
  EXPECT_EQ(gm.Ba, 2);
  EXPECT_EQ(gm.B1, 3);
  EXPECT_EQ(gm.GetBa(), 6);
  gm.SetF(0);
  EXPECT_EQ(gm.GetF(), 0);
}

// Reading changes the flag: GetFirst returns the old value and leaves first at 1.
TEST(GameManager, GetFirstIsZeroOnlyOnce) {
  Harness h;
  GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.GetFirst(), 0);
  EXPECT_EQ(gm.GetFirst(), 1);
  EXPECT_EQ(gm.GetFirst(), 1);
  EXPECT_EQ(gm.first, 1);
}

TEST(GameManager, StateChangeIsRaisedAlsoForTheSameState) {
  Harness h;
  GameManager& gm = GameManager::Instance();
  gm.SetGameState(GameState::Intro);  // no listener: nothing happens
  std::vector<GameState> seen;
  // The listener gets no argument and reads gameState, so the state must be stored before the
  // event is raised.
  int id = gm.OnStateChange.subscribe([&] { seen.push_back(gm.gameState); });
  gm.SetGameState(GameState::Intro);
  gm.SetGameState(GameState::Intro);
  gm.OnStateChange.unsubscribe(id);
  gm.SetGameState(GameState::Game);
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Intro, GameState::Intro}));
}

TEST(GameManager, ManagerTestStopsListeningWhenItsObjectGoes) {
  Harness h;
  h.engine.register_scene("demo",
                          [](eng::Engine& e) { e.create_object("S").add<GameManagerTest>(); });
  h.engine.register_scene("empty", [](eng::Engine&) {});
  h.engine.load_scene("demo");
  h.engine.load_scene("empty");
  // Drops what the scenes logged, so a line found below could only come from the state change.
  h.clear_trace();
  GameManager::Instance().SetGameState(GameState::MainMenu);
  EXPECT_TRUE(h.logs().empty());
}

}  // namespace
