// The window on a phone: SDL's app events reach the game, nothing is drawn while it is away,
// the time away is no frame's duration, and the voices pause.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/data_root.h"
#include "platform/engine.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/sdl_backend.h"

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
    send(SDL_APP_WILLENTERBACKGROUND);
    engine.run_frame(1.0 / 60);
    EXPECT_TRUE(engine.in_background());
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

}  // namespace
