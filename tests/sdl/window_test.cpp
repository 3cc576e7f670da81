// The window backend on SDL's off-screen video driver: it presents only frames that change,
// and the app says in one line what to do when there is no display.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/play_main.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl/offscreen_window.h"
#include "support/scoped_env.h"

namespace {

using sdl_support::OffscreenWindow;

TEST(WindowTest, OnlyFramesThatChangeArePresented) {
  OffscreenWindow w;
  w.load_mover("card", "kards/kard7", {2.4f, 2.4f});
  EXPECT_EQ(w.backend.screen_width(), 800);
  EXPECT_EQ(w.backend.screen_height(), 480);
  w.frames(5);
  int moving = w.backend.presents();
  EXPECT_GE(moving, 4);  // the first frames may also carry window events
  w.mover("card").moving = false;
  w.frames(3);
  int still = w.backend.presents();
  w.frames(5);
  EXPECT_EQ(w.backend.presents(), still);
  // An idle frame waits for an event or 100 ms instead of spinning.
  auto t0 = std::chrono::steady_clock::now();
  w.backend.pace();
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
  EXPECT_FALSE(w.backend.done());
  w.engine.quit();
  EXPECT_TRUE(w.backend.done());
}

// A balloon rising out of the top of the view: once it is wholly outside, the frames look the
// same and are not presented, though it goes on moving.
TEST(WindowTest, AnObjectMovingOutOfViewStopsThePresenting) {
  OffscreenWindow w;
  w.load_mover("balloon", "shar", {1.5f, 2.2f}, {0, 4, 0});
  w.frames(5);
  int moving = w.backend.presents();
  EXPECT_GE(moving, 4);
  w.engine.find("balloon")->set_position({0, 6.2f, 0});
  w.mover("balloon").step = {0, 0.01f, 0};
  w.frames(3);
  int out = w.backend.presents();
  w.frames(20);
  EXPECT_EQ(w.backend.presents(), out);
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
  OffscreenWindow w;
  int clicks = 0;
  w.load([&clicks](eng::Engine& e) {
    // 100 x 50 pixels round (600, 120) of the 800x480 window.
    e.create_object("b").add_button() = {
        {{0.75f, 0.25f}, {0, 0}, {100, 50}}, nullptr, [&clicks] { ++clicks; }};
  });
  w.frames(1);
  SDL_Event down = button_event(SDL_MOUSEBUTTONDOWN, 590, 110);
  SDL_Event up = button_event(SDL_MOUSEBUTTONUP, 590, 110);
  SDL_PushEvent(&down);
  w.frames(1);
  EXPECT_TRUE(w.engine.input().get_mouse_button_down(0));
  EXPECT_FLOAT_EQ(w.engine.input().pointer.y, 480 - 110);
  SDL_PushEvent(&up);
  w.frames(1);
  EXPECT_EQ(clicks, 1);
  // A click beside it does nothing.
  SDL_Event away_down = button_event(SDL_MOUSEBUTTONDOWN, 100, 400);
  SDL_Event away_up = button_event(SDL_MOUSEBUTTONUP, 100, 400);
  SDL_PushEvent(&away_down);
  SDL_PushEvent(&away_up);
  w.frames(2);
  EXPECT_EQ(clicks, 1);

  EXPECT_FALSE(w.backend.done());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  w.frames(1);
  EXPECT_TRUE(w.backend.done());
}

TEST(WindowTest, WithoutADisplayPlayingSaysSoInOneLine) {
  std::optional<int> status;
  std::ostringstream out, err;
  {
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    testing_support::ScopedEnv x11("DISPLAY", nullptr);
    testing_support::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    status = run_window_command({}, out, err);
  }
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
