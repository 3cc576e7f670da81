// kidsums --record: a game played in the window backend (off screen, clicks as SDL events)
// with the recorder on replays headless to the same scenes, draws, voices and store writes,
// frame by frame.
#include "app/record.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "lesson/lesson_controller.h"
#include "lesson/word_banks.h"
#include "platform/ads/house_ads.h"
#include "platform/engine.h"
#include "platform/script/trace.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scenes.h"

using namespace kidsums;

namespace {

// The events that say what the game did, one line each.
std::vector<std::string> what_happened(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto ev = nlohmann::json::parse(line)["ev"];
    if (ev == "scene" || ev == "draw" || ev == "sound" || ev == "pref" || ev == "create" ||
        ev == "destroy" || ev == "text" || ev == "quit")
      lines.push_back(line);
  }
  return lines;
}

struct WindowGame {
  eng::sdl::SdlBackend window{{}};
  std::ostringstream trace_out;
  app::Recorder recorder;
  eng::TraceWriter trace{trace_out};
  eng::Engine engine{recorder, &trace};
  eng::HouseAdNetwork network{engine, 0.05};
  int frame_no = 0;

  // The script goes to out; its last frames once the game is gone.
  explicit WindowGame(std::ostream& out, std::uint64_t seed = 20261223,
                      const std::string& scene = "main")
      : recorder(window, out) {
    trace.set_engine(&engine);
    window.set_ads(&network);
    scenes::register_game(engine);
    engine.random().seed(seed);
    recorder.start(seed, scene);
    engine.load_scene(scene);
  }
  ~WindowGame() { window.set_ads(nullptr); }

  // Frames of two durations, as a real window's are.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.run_frame(++frame_no % 3 ? 1.0 / 60 : 1.0 / 45);
  }
  void push(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(x);
      e.motion.y = static_cast<int>(y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(x);
      e.button.y = static_cast<int>(y);
    }
    SDL_PushEvent(&e);
  }
  // A child's click at a window pixel: the pointer comes, the button goes down, is held for
  // a few frames, and comes up.
  void click(float x, float y) {
    push(SDL_MOUSEMOTION, x, y);
    frames(1);
    push(SDL_MOUSEBUTTONDOWN, x, y);
    frames(4);
    push(SDL_MOUSEBUTTONUP, x, y);
    frames(2);
  }
  // Typing: the text as an input method gives it, or an editing key pressed.
  void type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
    frames(3);
  }
  void press_key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    frames(3);
  }
  void click_button(const std::string& object) {
    eng::GameObject* o = engine.find(object);
    ASSERT_TRUE(o && o->button()) << object;
    eng::Rect r = engine.ui_rect(o->button()->rect);
    click(r.x + r.w / 2, r.y + r.h / 2);
  }
  void click_card(bool right) {
    eng::GameObject* cam = engine.find("Main Camera");
    LessonController* c = cam ? enabled_lesson_controller(*cam) : nullptr;
    ASSERT_NE(c, nullptr);
    std::string want = "Ka" + std::to_string(c->num_chis);
    for (eng::GameObject* o : engine.objects()) {
      if (o->name().rfind("Ka", 0) != 0 || (o->name() == want) != right) continue;
      eng::Vec3 s = engine.world_to_screen_point(o->position());
      return click(s.x, static_cast<float>(window.screen_height()) - s.y);
    }
    FAIL() << "no card";
  }
};

// What the game did, and how many frames it ran.
std::vector<std::string> what_happened(const std::string& trace, std::uint64_t frames) {
  std::vector<std::string> lines = what_happened(trace);
  lines.push_back(std::to_string(frames) + " frames");
  return lines;
}

// Replays the script headless: what the game did then.
std::vector<std::string> replay(const std::string& script) {
  std::ostringstream out, errors;
  HeadlessGame game(out);
  std::istringstream in(script);
  EXPECT_EQ(game.runner.run(in, errors), 0) << errors.str() << script;
  return what_happened(out.str(), game.engine.time().frame_count);
}

TEST(RecordTest, AGamePlayedInTheWindowReplaysHeadlessToTheSameAnswers) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lesson::load_game_banks();
  std::ostringstream script;
  std::string window_trace;
  std::uint64_t window_frames = 0;
  {
    WindowGame g(script);
    g.frames(30);
    g.click_button("Button2");
    g.click_button("Play");
    g.frames(60);
    ASSERT_EQ(g.engine.scene_name(), "1r");
    g.click_card(false);
    g.frames(90);
    g.click_card(true);
    g.frames(200);
    g.click_button("Home");  // through the gate back to the menu
    for (int i = 0; i < 300 && g.engine.scene_name() != "main"; ++i) g.frames(1);
    // The advertisement the gate may show covers the window until it is closed.
    if (g.engine.overlay()) {
      eng::Rect r = g.engine.ui_rect(g.engine.overlay()->close);
      g.click(r.x + r.w / 2, r.y + r.h / 2);
    }
    g.frames(120);
    EXPECT_EQ(g.engine.scene_name(), "main");
    window_trace = g.trace_out.str();
    window_frames = g.engine.time().frame_count;
  }
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_NE(script.str().find(R"({"touch":{"at":)"), std::string::npos) << script.str();
  EXPECT_NE(script.str().find(R"({"dt":)"), std::string::npos);
  EXPECT_EQ(script.str().find("# frame"), std::string::npos) << "every frame replays exactly";

  std::vector<std::string> seen = what_happened(window_trace, window_frames);
  std::vector<std::string> replayed = replay(script.str());
  int sounds = 0;
  for (const std::string& l : seen) sounds += l.find("\"sound\"") != std::string::npos;
  EXPECT_GE(sounds, 2) << "a wrong and a right answer were heard";
  EXPECT_EQ(replayed, seen);
}

// A parent names a child in the window; the replay types the same and names it the same.
TEST(RecordTest, TypedTextIsRecordedAsTheTextCommand) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ostringstream script;
  std::string window_trace;
  std::uint64_t window_frames = 0;
  {
    WindowGame g(script, 1, "parents");
    g.frames(5);
    g.click_button("Child1");  // the active child: its name opens
    g.type("はな");
    g.press_key(SDLK_BACKSPACE);
    g.type("なこ");
    g.press_key(SDLK_RETURN);
    g.frames(5);
    EXPECT_EQ(g.engine.find("Name1")->text()->text(), "はなこ");
    window_trace = g.trace_out.str();
    window_frames = g.engine.time().frame_count;
  }
  unsetenv("SDL_VIDEODRIVER");
  for (const char* line : {R"({"text":"はな"})", R"({"key":"backspace"})", R"({"text":"なこ"})",
                           R"({"key":"return"})"})
    EXPECT_NE(script.str().find(line), std::string::npos) << line << script.str();
  EXPECT_EQ(script.str().find("# frame"), std::string::npos) << "every frame replays exactly";
  EXPECT_EQ(replay(script.str()), what_happened(window_trace, window_frames));
}

// The gate's advertisement: the house network loads it on a thread of its own, the gate shows
// it over the window, the child closes it. The events reach the game in the frames they came
// in, and the replay's network raises them there.
TEST(RecordTest, TheAdvertisementsEventsReplayInTheFramesTheyCameIn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lesson::load_game_banks();
  bool shown = false;
  // The gate shows its advertisement for about half the seeds.
  for (std::uint64_t seed = 1; seed <= 20 && !shown; ++seed) {
    std::ostringstream script;
    std::string window_trace;
    std::uint64_t window_frames = 0;
    {
      WindowGame g(script, seed, "gate");
      for (int i = 0; i < 400 && !g.engine.overlay() && g.engine.scene_name() == "gate"; ++i) {
        SDL_Delay(1);  // the network's load takes real time
        g.frames(1);
      }
      if (!g.engine.overlay()) continue;
      shown = true;
      g.frames(20);
      eng::Rect r = g.engine.ui_rect(g.engine.overlay()->close);
      g.click(r.x + r.w / 2, r.y + r.h / 2);
      g.frames(30);
      EXPECT_EQ(g.engine.scene_name(), "main");
      window_trace = g.trace_out.str();
      window_frames = g.engine.time().frame_count;
    }
    for (const char* ev : {R"({"ad":"loaded"})", R"({"ad":"opening"})", R"({"ad":"closed"})"})
      EXPECT_NE(script.str().find(ev), std::string::npos) << ev << script.str();
    EXPECT_EQ(script.str().find("# frame"), std::string::npos) << script.str();
    EXPECT_EQ(replay(script.str()), what_happened(window_trace, window_frames));
  }
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_TRUE(shown) << "no seed made the gate show its advertisement";
}

// Two fingers at once are more than a script's actions say: the frame is marked in the
// script, and the replay still runs to its end.
TEST(RecordTest, AFrameNoActionGivesIsMarkedInTheScript) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  lesson::load_game_banks();
  std::ostringstream script;
  {
    WindowGame g(script, 7, "paint");
    g.frames(5);
    for (SDL_FingerID finger : {1, 2}) {
      SDL_Event e{};
      e.type = SDL_FINGERDOWN;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = finger;
      e.tfinger.x = 0.25f * static_cast<float>(finger);
      e.tfinger.y = 0.5f;
      SDL_PushEvent(&e);
    }
    g.frames(3);
  }
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_NE(script.str().find("# frame 6: no script action gives this frame's input exactly"),
            std::string::npos)
      << script.str();
  std::ostringstream out, errors;
  HeadlessGame game(out);
  std::istringstream in(script.str());
  EXPECT_EQ(game.runner.run(in, errors), 0) << errors.str();
  EXPECT_EQ(game.engine.time().frame_count, 8u) << "every frame of the window is replayed";
}

}  // namespace
