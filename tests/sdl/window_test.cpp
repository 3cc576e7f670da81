// The window backend on SDL's off-screen video driver: it presents only frames that change,
// and the app says in one line what to do when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_main.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Moves its object every frame while moving is on.
class Mover : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Mover)
  void update() override {
    if (moving) game_object().translate(step);
  }
  bool moving = true;
  eng::Vec3 step{0.01f, 0, 0};
};

TEST(WindowTest, OnlyFramesThatChangeArePresented) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend backend({});
  eng::Engine engine(backend);
  engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    eng::GameObject& o = e.create_object("card");
    o.add_sprite("kards/kard7", {2.4f, 2.4f});
    o.add<Mover>();
  });
  engine.load_scene("s");
  EXPECT_EQ(backend.screen_width(), 800);
  EXPECT_EQ(backend.screen_height(), 480);
  for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);
  int moving = backend.presents();
  EXPECT_GE(moving, 4);  // the first frames may also carry window events
  engine.find("card")->get<Mover>()->moving = false;
  for (int i = 0; i < 3; ++i) engine.run_frame(1.0 / 60);
  int still = backend.presents();
  for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);
  EXPECT_EQ(backend.presents(), still);
  // An idle frame waits for an event or 100 ms instead of spinning.
  auto t0 = std::chrono::steady_clock::now();
  backend.pace();
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
  EXPECT_FALSE(backend.done());
  engine.quit();
  EXPECT_TRUE(backend.done());
  unsetenv("SDL_VIDEODRIVER");
}

// A balloon rising out of the top of the view: once it is wholly outside, the frames look the
// same and are not presented, though it goes on moving.
TEST(WindowTest, AnObjectMovingOutOfViewStopsThePresenting) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend backend({});
  eng::Engine engine(backend);
  engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    eng::GameObject& o = e.create_object("balloon", {0, 4, 0});
    o.add_sprite("shar", {1.5f, 2.2f});
    o.add<Mover>();
  });
  engine.load_scene("s");
  engine.find("balloon")->set_position({0, 4, 0});
  for (int i = 0; i < 5; ++i) engine.run_frame(1.0 / 60);
  int moving = backend.presents();
  EXPECT_GE(moving, 4);
  engine.find("balloon")->set_position({0, 6.2f, 0});
  engine.find("balloon")->get<Mover>()->step = {0, 0.01f, 0};
  for (int i = 0; i < 3; ++i) engine.run_frame(1.0 / 60);
  int out = backend.presents();
  for (int i = 0; i < 20; ++i) engine.run_frame(1.0 / 60);
  EXPECT_EQ(backend.presents(), out);
  unsetenv("SDL_VIDEODRIVER");
}

SDL_Event button_event(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(WindowTest, AClickInTheWindowPressesTheButtonUnderItAndClosingEndsTheGame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend backend({});
  eng::Engine engine(backend);
  int clicks = 0;
  engine.register_scene("s", [&clicks](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    // 100 x 50 pixels round (600, 120) of the 800x480 window.
    e.create_object("b").add_button() = {
        {{0.75f, 0.25f}, {0, 0}, {100, 50}}, nullptr, [&clicks] { ++clicks; }};
  });
  engine.load_scene("s");
  engine.run_frame(1.0 / 60);
  SDL_Event down = button_event(SDL_MOUSEBUTTONDOWN, 590, 110);
  SDL_Event up = button_event(SDL_MOUSEBUTTONUP, 590, 110);
  SDL_PushEvent(&down);
  engine.run_frame(1.0 / 60);
  EXPECT_TRUE(engine.input().get_mouse_button_down(0));
  EXPECT_FLOAT_EQ(engine.input().pointer.y, 480 - 110);
  SDL_PushEvent(&up);
  engine.run_frame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  // A click beside it does nothing.
  SDL_Event away_down = button_event(SDL_MOUSEBUTTONDOWN, 100, 400);
  SDL_Event away_up = button_event(SDL_MOUSEBUTTONUP, 100, 400);
  SDL_PushEvent(&away_down);
  SDL_PushEvent(&away_up);
  engine.run_frame(1.0 / 60);
  engine.run_frame(1.0 / 60);
  EXPECT_EQ(clicks, 1);

  EXPECT_FALSE(backend.done());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine.run_frame(1.0 / 60);
  EXPECT_TRUE(backend.done());
  unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowTest, WithoutADisplayPlayingSaysSoInOneLine) {
  unsetenv("SDL_VIDEODRIVER");
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::ostringstream out, err;
  std::optional<int> status = run_window_command({}, out, err);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  std::string text = err.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("--render DIR SCRIPT"), std::string::npos) << text;
}

TEST(WindowTest, BadCommandLinesSayWhatIsWrongWithoutOpeningAWindow) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c :
       {Case{{"--size", "huge", "--lang", "de"}, "--size wants"},
        Case{{"--size"}, "--size needs a value"}, Case{{"--lang"}, "--lang needs a value"},
        Case{{"--headless", "x", "y"}, "unknown argument --headless"},
        Case{{"--ads", "cloud"}, "unknown advertising network \"cloud\""},
        Case{{"--banner-unit"}, "--banner-unit needs a value"},
        Case{{"--settings", "/nonexistent/kidsums.json"}, "cannot read"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(run_window_command(c.args, out, err), 2) << c.args[0];
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  std::ostringstream out, err;
  EXPECT_FALSE(run_window_command({"--render", "dir"}, out, err));
}

}  // namespace
