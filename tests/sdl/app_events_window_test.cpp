// The window on a phone: SDL's app events reach the game, nothing is drawn while it is away,
// the time away is no frame's duration, and the voices pause.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_game.h"
#include "app/record.h"
#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"
#include "sdl/offscreen_window.h"
#include "support/scoped_env.h"

namespace {

void send(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(AppEventsWindowTest, TheGameHearsThemAndNothingIsDrawnWhileAway) {
  sdl_support::OffscreenWindow w;
  std::vector<eng::AppEvent> heard;
  w.engine.add_app_listener([&](eng::AppEvent e) { heard.push_back(e); });
  w.load_mover("card", "kards/kard7", {2.4f, 2.4f});
  w.frames(3);
  // Android blocks a poll after the background events until the app is back: the frame that
  // hears the first one goes no further, so that the game has saved by then.
  send(SDL_APP_WILLENTERBACKGROUND);
  send(SDL_APP_DIDENTERBACKGROUND);
  w.frames(1);
  EXPECT_TRUE(w.engine.in_background());
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_APP_DIDENTERBACKGROUND,
                           SDL_APP_DIDENTERBACKGROUND),
            1);
  int presents = w.backend.presents();
  w.frames(5);
  EXPECT_EQ(w.backend.presents(), presents);
  EXPECT_FALSE(w.backend.take_resumed());
  send(SDL_APP_DIDENTERFOREGROUND);
  w.frames(1);
  EXPECT_FALSE(w.engine.in_background());
  EXPECT_TRUE(w.backend.take_resumed());
  EXPECT_FALSE(w.backend.take_resumed());
  EXPECT_GT(w.backend.presents(), presents);
  send(SDL_APP_LOWMEMORY);
  w.frames(1);
  using E = eng::AppEvent;
  EXPECT_EQ(heard, (std::vector<E>{E::Background, E::Foreground, E::LowMemory}));
}

TEST(AppEventsWindowTest, VoicesPauseInTheBackgroundAndNoneStartsThere) {
  testing_support::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  eng::sdl::Audio audio([](const std::string& t) { FAIL() << t; });
  auto dir = eng::data_root() / "assets";
  audio.play(dir / "yes_ge.ogg");
  ASSERT_EQ(audio.playing(), 1);
  audio.pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio.begin_frame();
  audio.play(dir / "try_ge.ogg");
  EXPECT_EQ(audio.playing(), 1);
  audio.release_idle();  // the paused voice is kept: it plays on
  audio.resume();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(audio.playing(), 1);
  audio.play(dir / "try_ge.ogg");
  EXPECT_EQ(audio.playing(), 2);
}

// A game recorded in the window keeps its time in the background: the replay hears the same
// events, with the store saved, and shows the same countdown.
TEST(AppEventsWindowTest, TheRecordingHoldsTheAppEventsAndReplaysThem) {
  std::ostringstream script;
  std::string countdown;
  {
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    eng::sdl::SdlBackend window({});
    app::Recorder recorder(window, script);
    eng::Engine engine(recorder);
    kidsums::scenes::register_game(engine);
    recorder.start(7, "timed");
    engine.load_scene("timed");
    for (int i = 0; i < 60; ++i) engine.run_frame(1.0 / 60);
    send(SDL_APP_WILLENTERBACKGROUND);
    for (int i = 0; i < 600; ++i) engine.run_frame(1.0 / 60);
    send(SDL_APP_DIDENTERFOREGROUND);
    engine.run_frame(1.0 / 60);
    countdown = engine.find("Timer")->text()->text();
  }
  EXPECT_NE(script.str().find("{\"app\":\"background\"}"), std::string::npos) << script.str();
  EXPECT_NE(script.str().find("{\"app\":\"foreground\"}"), std::string::npos) << script.str();

  std::istringstream in(script.str() + "{\"dump\": \"scene\"}\n");
  std::ostringstream trace, err;
  HeadlessGame replay(trace);
  ASSERT_EQ(replay.runner.run(in, err), 0) << err.str();
  EXPECT_EQ(countdown, "19");
  EXPECT_EQ(replay.engine.find("Timer")->text()->text(), countdown);
  EXPECT_NE(trace.str().find("\"ev\":\"app\",\"event\":\"background\""), std::string::npos);
}

}  // namespace
