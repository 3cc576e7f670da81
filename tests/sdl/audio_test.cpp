// Voices: played through SDL_mixer; without an audio device the game goes on silently after
// one log line.
#include "platform/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/data_root.h"

namespace {

TEST(AudioTest, PlaysTheGamesClipsOnADeviceAndLogsOnlyFilesItCannotRead) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> logged;
  {
    eng::sdl::Audio audio([&](const std::string& t) { logged.push_back(t); });
    auto dir = eng::data_root() / "assets";
    audio.play(dir / "yes_ge.ogg");
    audio.play(dir / "yes_ge.ogg");
    for (int i = 1; i <= 12; ++i)  // more than there are channels
      audio.play(dir / "sound" / ("sound" + std::to_string(i) + ".ogg"));
    EXPECT_TRUE(logged.empty()) << logged.front();
    audio.play(dir / "no_such_clip.ogg");
    audio.play(dir / "no_such_clip.ogg");
    EXPECT_EQ(logged.size(), 1u);
  }
  unsetenv("SDL_AUDIODRIVER");
}

// Every answer card starts the answer's voice in the same frame at the same point: it plays once.
// Another point, or the next frame, is another voice.
TEST(AudioTest, AClipStartedSeveralTimesAtOnePointInOneFramePlaysOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::sdl::Audio audio([](const std::string&) {});
    auto clip = eng::data_root() / "assets" / "yes_ge.ogg";
    audio.begin_frame();
    for (int card = 0; card < 3; ++card) audio.play(clip);
    EXPECT_EQ(audio.playing(), 1);
    audio.play(clip, {1, 0, 0});
    audio.play(eng::data_root() / "assets" / "try_ge.ogg");
    EXPECT_EQ(audio.playing(), 3);
    audio.begin_frame();
    audio.play(clip);
    EXPECT_EQ(audio.playing(), 4);
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioTest, WithoutAnAudioDeviceOneLineIsLoggedAndPlayingGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> logged;
  {
    eng::sdl::Audio audio([&](const std::string& t) { logged.push_back(t); });
    auto clip = eng::data_root() / "assets" / "yes_ge.ogg";
    audio.play(clip);
    audio.play(clip);
    audio.play(clip);
  }
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("without sound"), std::string::npos) << logged[0];
}

}  // namespace
