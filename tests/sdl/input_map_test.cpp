// SDL events to the engine's input of a frame.
#include "platform/sdl/input_map.h"

#include <gtest/gtest.h>

namespace {

// SDL_Event is a union, so the position has to go into the member that belongs to the type: motion
// for SDL_MOUSEMOTION, button for a press or release. A which of 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// x and y are fractions of the window with the origin at the top left, as SDL reports fingers, not
// pixels. The default touch device 1 stands for a real touch screen; SDL_MOUSE_TOUCHID marks a
// touch SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key_up(SDL_Scancode sc, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  return e;
}

// Reuses key_up because both types share the key member. The scan code stays unknown, so a test
// built on this passes by the key symbol alone.
SDL_Event key_down(SDL_Keycode sym) {
  SDL_Event e = key_up(SDL_SCANCODE_UNKNOWN, sym);
  e.type = SDL_KEYDOWN;
  return e;
}

// The event holds its text in a fixed array, so a longer string would be cut to fit; keep test
// strings short.
SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

// Plays one frame per call of next(): the events go in first, then the map is read once into a
// fresh Input. Whatever carries over to a later frame, such as a held button, therefore comes from
// the map.
struct Frames {
  eng::sdl::InputMap map;
  // The positions expected below follow from this size: 800 by 480 with one pixel per window
  // point.
  Frames() { map.set_screen(800, 480, 1); }
  eng::Input next(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) map.handle(e);
    eng::Input in;
    map.take(in);
    return in;
  }
};

TEST(InputMapTest, ScreenPointsHaveTheirOriginBottomLeft) {
  EXPECT_FLOAT_EQ(eng::sdl::window_to_screen(10, 0, 480).y, 480);
  EXPECT_FLOAT_EQ(eng::sdl::window_to_screen(10, 480, 480).y, 0);
  // A quarter down from the top is 120 of 480, which is 360 counted from the bottom.
  eng::Vec2 f = eng::sdl::finger_to_screen(0.25f, 0.25f, 800, 480);
  EXPECT_FLOAT_EQ(f.x, 200);
  EXPECT_FLOAT_EQ(f.y, 360);
}

TEST(InputMapTest, AMouseClickIsADownFrameAndAnUpFrame) {
  Frames f;
  eng::Input a = f.next({mouse(SDL_MOUSEMOTION, 100, 80), mouse(SDL_MOUSEBUTTONDOWN, 100, 80)});
  EXPECT_TRUE(a.button_down);
  EXPECT_TRUE(a.button_held);
  EXPECT_FALSE(a.button_up);
  EXPECT_FLOAT_EQ(a.pointer.x, 100);
  // 480 - 80, since the window counts y from the top.
  EXPECT_FLOAT_EQ(a.pointer.y, 400);
  // With no events, the press is over but the button remains held.
  eng::Input b = f.next({});
  EXPECT_FALSE(b.button_down);
  EXPECT_TRUE(b.button_held);
  eng::Input c = f.next({mouse(SDL_MOUSEBUTTONUP, 120, 80)});
  EXPECT_TRUE(c.button_up);
  EXPECT_FALSE(c.button_held);
  EXPECT_FLOAT_EQ(c.pointer.x, 120);
  EXPECT_FALSE(f.next({}).button_up);
}

TEST(InputMapTest, APressAndReleaseBetweenTwoFramesReachTwoFrames) {
  Frames f;
  // The release is held back for a frame; reported together with the press, the two could not be
  // told apart as a down and a later up.
  eng::Input a = f.next({mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEBUTTONUP, 10, 10)});
  EXPECT_TRUE(a.button_down);
  EXPECT_FALSE(a.button_up);
  eng::Input b = f.next({});
  EXPECT_TRUE(b.button_up);
  EXPECT_FALSE(b.button_down);
}

TEST(InputMapTest, ATouchIsTheButtonOnceAndMouseEventsMadeFromItAreDropped) {
  Frames f;
  // The mouse copies at (1, 1) would move the pointer away from (400, 240) if they were taken.
  eng::Input a = f.next({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f),
                         mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID),
                         mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(a.button_down);
  ASSERT_EQ(a.touches.size(), 1u);
  EXPECT_EQ(a.touches[0].phase, eng::TouchPhase::Began);
  // Touches get small ids of their own: SDL's finger 77 is 0 here, and finger 5 below is 1.
  EXPECT_EQ(a.touches[0].id, 0);
  EXPECT_FLOAT_EQ(a.pointer.x, 400);
  EXPECT_FLOAT_EQ(a.pointer.y, 240);

  eng::Input b = f.next({});
  ASSERT_EQ(b.touches.size(), 1u);
  EXPECT_EQ(b.touches[0].phase, eng::TouchPhase::Stationary);
  EXPECT_FALSE(b.button_down);

  // A second finger is a touch of its own; the pointer stays with the first.
  eng::Input c =
      f.next({finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f)});
  // The older touch comes first, although its motion was sent after the second finger's press.
  ASSERT_EQ(c.touches.size(), 2u);
  EXPECT_EQ(c.touches[0].phase, eng::TouchPhase::Moved);
  EXPECT_EQ(c.touches[1].phase, eng::TouchPhase::Began);
  EXPECT_EQ(c.touches[1].id, 1);
  EXPECT_FALSE(c.button_down);
  EXPECT_FLOAT_EQ(c.pointer.x, 600);

  eng::Input d = f.next(
      {finger(SDL_FINGERUP, 77, 0.75f, 0.5f), mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(d.button_up);
  // A lifted finger is still listed in the frame where it ends, and is gone from the next.
  ASSERT_EQ(d.touches.size(), 2u);
  EXPECT_EQ(d.touches[0].phase, eng::TouchPhase::Ended);
  EXPECT_EQ(d.touches[1].phase, eng::TouchPhase::Stationary);

  eng::Input e = f.next({finger(SDL_FINGERUP, 5, 0.1f, 0.1f)});
  EXPECT_FALSE(e.button_up);  // not the primary finger
  ASSERT_EQ(e.touches.size(), 1u);
  EXPECT_EQ(e.touches[0].phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(f.next({}).touches.empty());
}

TEST(InputMapTest, AMouseDragIsOneTouchAndTouchesMadeUpFromTheMouseAreDropped) {
  Frames f;
  // The made-up finger would be at (400, 240); the one touch stays at the mouse's x of 10.
  eng::Input a = f.next({mouse(SDL_MOUSEBUTTONDOWN, 10, 10),
                         finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  EXPECT_TRUE(a.button_down);
  EXPECT_FLOAT_EQ(a.pointer.x, 10);
  ASSERT_EQ(a.touches.size(), 1u);
  EXPECT_EQ(a.touches[0].phase, eng::TouchPhase::Began);
  EXPECT_FLOAT_EQ(a.touches[0].position.x, 10);

  eng::Input still = f.next({});
  ASSERT_EQ(still.touches.size(), 1u);
  EXPECT_EQ(still.touches[0].phase, eng::TouchPhase::Stationary);

  eng::Input moved = f.next({mouse(SDL_MOUSEMOTION, 30, 20)});
  ASSERT_EQ(moved.touches.size(), 1u);
  EXPECT_EQ(moved.touches[0].phase, eng::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(moved.touches[0].position.x, 30);

  eng::Input up = f.next({mouse(SDL_MOUSEBUTTONUP, 30, 20)});
  EXPECT_TRUE(up.button_up);
  ASSERT_EQ(up.touches.size(), 1u);
  EXPECT_EQ(up.touches[0].phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(f.next({}).touches.empty());
  // Moving the mouse with no button held touches nothing.
  EXPECT_TRUE(f.next({mouse(SDL_MOUSEMOTION, 50, 50)}).touches.empty());
}

TEST(InputMapTest, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
  Frames f;
  // As with the mouse, the end waits a frame, so that both phases are seen.
  eng::Input a =
      f.next({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
  ASSERT_EQ(a.touches.size(), 1u);
  EXPECT_EQ(a.touches[0].phase, eng::TouchPhase::Began);
  EXPECT_TRUE(a.button_down);
  eng::Input b = f.next({});
  ASSERT_EQ(b.touches.size(), 1u);
  EXPECT_EQ(b.touches[0].phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(b.button_up);
}

TEST(InputMapTest, EscapeAndTheBackKeyReleaseEscapeOnce) {
  Frames f;
  EXPECT_TRUE(f.next({key_up(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}).escape_released);
  EXPECT_FALSE(f.next({}).escape_released);
  EXPECT_TRUE(f.next({key_up(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK)}).escape_released);
  // Another key's release leaves the flag unset.
  EXPECT_FALSE(f.next({key_up(SDL_SCANCODE_A, SDLK_a)}).escape_released);
}

// What an input method composes arrives whole, one event after another; a held Backspace
// repeats; each frame has its own typing only.
TEST(InputMapTest, TypedTextAndTheEditingKeysGoToTheFrame) {
  Frames f;
  eng::Input a = f.next({typed("はな"), typed("こ"), key_down(SDLK_BACKSPACE),
                         key_down(SDLK_BACKSPACE), key_down(SDLK_a)});
  // Texts of one frame are joined in the order they came. The pressed letter key adds nothing, as
  // text comes from text events.
  EXPECT_EQ(a.text, "はなこ");
  EXPECT_EQ(a.backspaces, 2);
  EXPECT_FALSE(a.return_pressed);
  eng::Input b = f.next({key_down(SDLK_KP_ENTER)});
  EXPECT_EQ(b.text, "");
  EXPECT_EQ(b.backspaces, 0);
  EXPECT_TRUE(b.return_pressed);
  EXPECT_TRUE(f.next({key_down(SDLK_RETURN)}).return_pressed);
  EXPECT_FALSE(f.next({}).return_pressed);
}

TEST(InputMapTest, HighDensityWindowsScaleMousePointsToPixels) {
  eng::sdl::InputMap map;
  // The size is in pixels, two for each window point. The point is scaled before y is flipped: 100
  // * 2 = 200 and 960 - 80 * 2 = 800.
  map.set_screen(1600, 960, 2);
  map.handle(mouse(SDL_MOUSEMOTION, 100, 80));
  eng::Input in;
  map.take(in);
  EXPECT_FLOAT_EQ(in.pointer.x, 200);
  EXPECT_FLOAT_EQ(in.pointer.y, 800);
}

}  // namespace
