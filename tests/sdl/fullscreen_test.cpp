// The window asked for full screen on an X display without a window manager: the size the
// game lays out for is the size the X server gave the window. Needs a display (DISPLAY); for
// example under a virtual one: Xvfb :12 & DISPLAY=:12 ctest -R Fullscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
// Last: the X headers define macros (None, Status) that clash with names above.
// clang-format off
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on

namespace {

TEST(Fullscreen, TheGameLaysOutForTheSizeTheWindowReallyHas) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  eng::sdl::WindowOptions options;
  options.fullscreen = true;
  eng::sdl::SdlBackend backend(options);
  eng::Engine engine(backend);
  engine.register_scene("s", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
  });
  engine.load_scene("s");
  for (int i = 0; i < 10; ++i) engine.run_frame(1.0 / 60);

  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  XWindowAttributes real;
  ASSERT_NE(XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &real), 0);
  EXPECT_EQ(backend.screen_width(), real.width);
  EXPECT_EQ(backend.screen_height(), real.height);
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(real.width, desktop.w);
  EXPECT_EQ(real.height, desktop.h);
}

}  // namespace
