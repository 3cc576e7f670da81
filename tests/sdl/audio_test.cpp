// Voices: played through SDL_mixer; without an audio device the game goes on silently after
// one log line.
#include "platform/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clip_length.h"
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

// A question is joined from clips into one sound on one channel: exactly as long as its clips
// together, so that none starts before the one before has ended and none after a gap. A new
// sequence takes the place of the one playing; stopping it leaves the other voices playing.
TEST(AudioTest, ASequenceIsItsClipsJoinedEndToEndOnOneChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    std::vector<std::string> logged;
    eng::sdl::Audio audio([&](const std::string& t) { logged.push_back(t); });
    auto q = eng::data_root() / "assets" / "q" / "ja";
    std::vector<std::filesystem::path> clips = {q / "3.ogg", q / "plus.ogg", q / "4.ogg",
                                                q / "ask.ogg"};
    double sum = 0;
    for (const auto& c : clips) sum += eng::ogg_seconds(c);
    audio.play(eng::data_root() / "assets" / "zso" / "z_ja.ogg");
    audio.play_sequence(clips);
    EXPECT_EQ(audio.playing(), 2);
    // One sample of the device's rate is the most the conversion may add or take per clip.
    EXPECT_NEAR(audio.sequence_seconds(), sum, clips.size() / 22050.0);
    audio.play_sequence({q / "7.ogg", q / "no_such_clip.ogg"});
    EXPECT_EQ(audio.playing(), 2);
    EXPECT_NEAR(audio.sequence_seconds(), eng::ogg_seconds(q / "7.ogg"), 1 / 22050.0);
    EXPECT_EQ(logged.size(), 1u);
    audio.stop_sequence();
    EXPECT_EQ(audio.playing(), 1);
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
