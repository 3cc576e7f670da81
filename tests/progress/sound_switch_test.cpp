// The parents' "sounds" switch silences the sound effects (the firework of a right answer)
// and leaves the voices as they are.
#include <gtest/gtest.h>

#include "progress/parents_game.h"
#include "state/game_context.h"
#include "state/sound_effects.h"

using namespace kidsums;

namespace {

using SoundSwitch = ParentsGame;

TEST_F(SoundSwitch, ARightAnswerIsHeardWithItsFireworkOnlyWhileSoundsAreOn) {
  // Both passes use the same game. The second loads the menu again, so nothing has to be reset by
  // hand but the output.
  for (bool sounds : {true, false}) {
    SCOPED_TRACE(sounds ? "sounds on" : "sounds off");
    GameContext::of(game.engine).sounds = sounds;
    run("{\"load\": \"main\"}\n{\"frames\": 2}\n{\"click\": \"Button1\"}\n{\"click\": \"Play\"}\n"
        "{\"frames\": 5}\n{\"dump\": \"lesson\"}\n");
    // The place of the right answer is read from the dumped lesson, because the tap below needs it
    // for the button's name. The last dump wins, so lines left from the first pass do no harm.
    int right = 0;
    {
      std::istringstream lines(out.str());
      for (std::string line; std::getline(lines, line);)
        if (auto j = nlohmann::json::parse(line); j["ev"] == "dump") right = j["lesson"]["ot"];
    }
    // Emptied so that only the sounds that follow the tap are counted.
    out.str("");
    run("{\"tap\": \"Ka" + std::to_string(right) + "\"}\n{\"wait\": 3}\n");
    std::vector<std::string> clips;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
      if (auto j = nlohmann::json::parse(line); j["ev"] == "sound") clips.push_back(j["clip"]);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "yes_"), clips.end());  // the voice
    // Counted, not just looked for: a firework played twice would fail too.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), kFireworkSound), sounds ? 1 : 0);
  }
}

}  // namespace
