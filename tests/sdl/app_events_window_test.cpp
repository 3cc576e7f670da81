// The window on a phone: SDL's app events reach the game, nothing is drawn while it is away,
// the time away is no frame's duration, and the voices pause.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/headless_game.h"
#include "app/record.h"
#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"

namespace {

// Moves its object every frame, so that every frame in front has something new to show.
class Mover : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Mover)
  void update() override { game_object().translate({0.01f, 0, 0}); }
};

void send(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(AppEventsWindowTest, TheGameHearsThemAndNothingIsDrawnWhileAway) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  {
    eng::sdl::SdlBackend backend({});
    eng::Engine engine(backend);
    std::vector<eng::AppEvent> heard;
    engine.add_app_listener([&](eng::AppEvent e) { heard.push_back(e); });
    engine.register_scene("s", [](eng::Engine& e) {
      e.create_object("Main Camera", {0, 0, -10}).add_camera();
      eng::GameObject& o = e.create_object("card");
      o.add_sprite("kards/kard7", {2.4f, 2.4f});
      o.add<Mover>();
    });
    engine.load_scene("s");
    for (int i = 0; i < 3; ++i) engine.run_frame(1.0 / 60);
    // Android blocks a poll after the background events until the app is back: the frame that
    // hears the first one goes no further, so that the game has saved by then.
    send(SDL_APP_WILLENTERBACKGROUND);
    send(SDL_APP_DIDENTERBACKGROUND);
    engine.run_frame(1.0 / 60);
    EXPECT_TRUE(engine.in_background());
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_APP_DIDENTERBACKGROUND,
                             SDL_APP_DIDENTERBACKGROUND),
              1);
    int presents = backend.presents();
    for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);
    EXPECT_EQ(backend.presents(), presents);
    EXPECT_FALSE(backend.take_resumed());
    send(SDL_APP_DIDENTERFOREGROUND);
    engine.run_frame(1.0 / 60);
    EXPECT_FALSE(engine.in_background());
    EXPECT_TRUE(backend.take_resumed());
    EXPECT_FALSE(backend.take_resumed());
    EXPECT_GT(backend.presents(), presents);
    send(SDL_APP_LOWMEMORY);
    engine.run_frame(1.0 / 60);
    using E = eng::AppEvent;
    EXPECT_EQ(heard, (std::vector<E>{E::Background, E::Foreground, E::LowMemory}));
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(AppEventsWindowTest, VoicesPauseInTheBackgroundAndNoneStartsThere) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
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
  unsetenv("SDL_AUDIODRIVER");
}

// A game recorded in the window keeps its time in the background: the replay hears the same
// events, with the store saved, and shows the same countdown.
TEST(AppEventsWindowTest, TheRecordingHoldsTheAppEventsAndReplaysThem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::ostringstream script;
  std::string countdown;
  {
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
  unsetenv("SDL_VIDEODRIVER");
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
