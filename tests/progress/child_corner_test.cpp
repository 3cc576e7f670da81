// The children in the menu: the active child's animal in the corner, the chooser it opens,
// and the record following the child chosen.
#include "progress/child_corner.h"

#include <gtest/gtest.h>

#include "progress/parents_game.h"
#include "state/game_manager.h"

using namespace kidsums;

namespace {

using Menu = ParentsGame;

TEST_F(Menu, OneChildShowsItsAnimalAndAChooserOfOne) {
  run("{\"load\": \"main\"}\n{\"frames\": 2}\n");
  EXPECT_EQ(picture("Child"), "kids/animal0");
  run("{\"click\": \"Child\"}\n{\"frames\": 1}\n");
  EXPECT_EQ(picture("Pick1"), "kids/animal0");
  EXPECT_EQ(game.engine.find("Pick2"), nullptr);
}

TEST_F(Menu, TheChildTapsTheirOwnAnimalAndNothingElseChanges) {
  record.add_child("Ann");
  std::int64_t bo = record.add_child("Bo")->id;
  run("{\"load\": \"main\"}\n{\"frames\": 2}\n{\"click\": \"Button2\"}\n{\"click\": \"Child\"}\n"
      "{\"frames\": 1}\n");
  EXPECT_EQ(picture("Pick1"), "kids/animal0");
  EXPECT_EQ(picture("Pick2"), "kids/animal1");
  EXPECT_EQ(picture("Pick3"), "kids/animal2");
  EXPECT_EQ(game.engine.find("Prompt"), nullptr);  // the animals stand in its place

  run("{\"click\": \"Pick3\"}\n{\"frames\": 1}\n");
  EXPECT_EQ(record.active().id, bo);
  EXPECT_EQ(picture("Child"), "kids/animal2");
  EXPECT_EQ(game.engine.find("Pick1"), nullptr);
  EXPECT_NE(game.engine.find("Prompt"), nullptr);
  EXPECT_EQ(game.engine.scene_name(), "main");
  EXPECT_EQ(GameManager::existing()->GetType(), 2);  // the class chosen before stays

  // A second tap on the corner closes the chooser without a choice.
  run("{\"click\": \"Child\"}\n{\"frames\": 1}\n{\"click\": \"Child\"}\n{\"frames\": 1}\n");
  EXPECT_EQ(game.engine.find("Pick1"), nullptr);
  EXPECT_EQ(record.active().id, bo);
}

TEST_F(Menu, AnswersGoToTheChildChosen) {
  std::int64_t ann = record.add_child("Ann")->id;
  run("{\"load\": \"main\"}\n{\"frames\": 2}\n{\"click\": \"Child\"}\n{\"click\": \"Pick2\"}\n"
      "{\"click\": \"Button1\"}\n{\"click\": \"Play\"}\n{\"frames\": 5}\n");
  auto* cam = game.engine.find("Main Camera");
  ASSERT_NE(cam, nullptr);
  eng::GameObject* card = nullptr;
  for (eng::GameObject* o : game.engine.objects())
    if (o->name().rfind("Ka", 0) == 0) card = o;
  ASSERT_NE(card, nullptr);
  run("{\"tap\": \"" + card->name() + "\"}\n");
  EXPECT_EQ(record.last_answers(ann, 5).size(), 1u);
  EXPECT_TRUE(record.last_answers(1, 5).empty());
}

}  // namespace
