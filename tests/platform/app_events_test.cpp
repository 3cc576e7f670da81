// A phone's app events: going to the background saves the store and stops game time (the timed
// exercise's countdown does not run out in a pocket), coming back lets it run on, low memory
// saves; the game hears each through the engine's listeners.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "support/harness.h"

namespace {

using nlohmann::json;

std::vector<json> run(const std::string& script, int* status = nullptr,
                      std::string* err = nullptr) {
  std::istringstream in(script);
  std::ostringstream out, errors;
  HeadlessGame game(out);
  int s = game.runner.run(in, errors);
  if (status) *status = s;
  if (err) *err = errors.str();
  std::vector<json> trace;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) trace.push_back(json::parse(line));
  return trace;
}

// The countdown's text in each scene dump, and whether the lesson was loaded (the timed
// exercise ends, on time out, by reloading the lesson).
struct Seen {
  std::vector<std::string> timer;
  bool lesson_loaded = false;
};

Seen seen(const std::vector<json>& trace) {
  Seen s;
  for (const json& e : trace) {
    if (e["ev"] == "scene" && e["name"] == "1r") s.lesson_loaded = true;
    if (e["ev"] != "dump" || !e.contains("objects")) continue;
    for (const json& o : e["objects"])
      if (o["name"] == "Timer") s.timer.push_back(o["text"]["text"]);
  }
  return s;
}

TEST(AppEventsTest, TheCountdownStandsStillWhileTheAppIsAway) {
  const std::string start = R"({"load": "timed"}
{"wait": 5}
{"dump": "scene"}
)";
  const std::string after = R"({"dump": "scene"}
{"wait": 1.1}
{"dump": "scene"}
)";
  // A minute in the pocket, three times the countdown.
  Seen away = seen(run(start + R"({"app": "background"}
{"wait": 60}
{"app": "foreground"}
)" + after));
  EXPECT_FALSE(away.lesson_loaded);
  EXPECT_EQ(away.timer, (std::vector<std::string>{"15", "15", "14"}));
  // The same minute with the app in front: the time runs out.
  Seen front = seen(run(start + R"({"wait": 60}
)" + after));
  EXPECT_TRUE(front.lesson_loaded);
}

TEST(AppEventsTest, BackgroundAndLowMemorySaveTheStoreAndAreTraced) {
  std::vector<json> trace = run(R"({"load": "main"}
{"frames": 2}
{"app": "background"}
{"app": "foreground"}
{"app": "low_memory"}
)");
  std::vector<std::string> order;
  for (const json& e : trace)
    if (e["ev"] == "app")
      order.push_back(e["event"]);
    else if (e["ev"] == "save")
      order.push_back("save");
  EXPECT_EQ(order,
            (std::vector<std::string>{"background", "save", "foreground", "low_memory", "save"}));
}

TEST(AppEventsTest, AnUnknownAppEventIsABadLine) {
  int status = 0;
  std::string err;
  run("{\"load\": \"main\"}\n{\"app\": \"sleep\"}\n", &status, &err);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.rfind("line 2: unknown app event \"sleep\"", 0), 0u) << err;
  run("{\"app\": 1}\n", &status, &err);
  EXPECT_EQ(status, 2);
}

// The hook the game saves its own records through, and game time frame by frame.
TEST(AppEventsTest, ListenersHearEveryEventAndGameTimeStopsFromTheFrameAfterBackground) {
  testing_support::Harness h;
  std::vector<std::pair<eng::AppEvent, bool>> heard;  // the event, and whether in the background
  int id = h.engine.add_app_listener(
      [&](eng::AppEvent e) { heard.emplace_back(e, h.engine.in_background()); });
  h.frames(3);
  double before = h.engine.time().time;
  h.driver.app_event(eng::AppEvent::Background);
  EXPECT_GT(h.engine.time().time, before);  // the frame that hears it still counts
  double away = h.engine.time().time;
  double real = h.engine.time().realtime;
  h.frames(100);
  EXPECT_EQ(h.engine.time().time, away);
  EXPECT_GT(h.engine.time().realtime, real);
  h.driver.app_event(eng::AppEvent::Foreground);
  EXPECT_EQ(h.engine.time().time, away);
  h.frame();
  EXPECT_GT(h.engine.time().time, away);
  h.engine.remove_app_listener(id);
  h.driver.app_event(eng::AppEvent::LowMemory);
  using E = eng::AppEvent;
  EXPECT_EQ(heard,
            (std::vector<std::pair<E, bool>>{{E::Background, true}, {E::Foreground, false}}));
}

}  // namespace
