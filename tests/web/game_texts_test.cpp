// The texts the browser's font subsets are cut for: each language's own, walked in that
// language (a walk in English would leave its menu's letters out of the subsets).
#include "app/game_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kidsums;

TEST(GameTextsTest, EachLanguageWalksItsOwnScenes) {
  const std::string prompt = "Choose a class and push play";  // the English menu's
  ASSERT_TRUE(scene_texts("en-US").count(prompt));
  for (DisplayLanguage lang : kAllLanguages) {
    if (lang != DisplayLanguage::English) {
      EXPECT_FALSE(game_texts(lang).count(prompt)) << to_string(lang) << " walked in English";
    }
  }
}

TEST(GameTextsTest, QuestionsAreIn) {
  std::set<std::string> texts = game_texts(DisplayLanguage::German);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find(" + ") != std::string::npos; }));
  EXPECT_GT(texts.size(), 200u);
}

}  // namespace
