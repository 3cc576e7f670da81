#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/headless_main.h"

using namespace kidsums;

namespace {

struct Outcome {
  int status;
  std::vector<nlohmann::json> trace;
  std::string errors;
  std::vector<nlohmann::json> of(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }
};

// Quits the app when escape is released.
class Quitter : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Quitter)
  void update() override {
    if (engine().input().get_key_up(eng::Key::Escape)) engine().quit();
  }
};

// Logs the typing of each frame that has some: the text, then the editing keys.
class Typist : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Typist)
  void update() override {
    const eng::Input& in = engine().input();
    if (in.text.empty() && !in.backspaces && !in.return_pressed) return;
    engine().log("typed [" + in.text + "] backspaces " + std::to_string(in.backspaces) +
                 (in.return_pressed ? " return" : ""));
  }
};

// Draws once per frame from [0, 10] and shows a button wired to itself.
class Drawer : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Drawer)
  void start() override {
    auto& b = game_object().add_button();
    b.owner = this;
    b.on_click = [this] { engine().log("clicked"); };
  }
  void update() override { engine().random().range(0, 10); }
};

Outcome run(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  HeadlessGame game(out);
  game.engine.register_scene("quitter", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    e.create_object("Q").add<Quitter>();
    auto& d = e.create_object("D", {1, 1, 0});
    d.add<Drawer>();
    d.add_collider({1, 1});
  });
  game.engine.register_scene("typist", [](eng::Engine& e) {
    e.create_object("Main Camera", {0, 0, -10}).add_camera();
    e.create_object("T").add<Typist>();
  });
  Outcome r{game.runner.run(in, err), {}, err.str()};
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) r.trace.push_back(nlohmann::json::parse(line));
  return r;
}

TEST(Runner, ManagerDemoLogsTheStateChangesInOrder) {
  Outcome r =
      run("{\"dump\": \"manager\"}\n{\"load\": \"manager_demo\"}\n{\"frames\": 1}\n"
          "{\"dump\": \"manager\"}\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<std::string> logs;
  for (const auto& e : r.of("log")) logs.push_back(e["text"]);
  EXPECT_EQ(logs,
            (std::vector<std::string>{
                "Current game state when Awakes: NullState", "Handling state change to: Intro",
                "Handling state change to: Game", "Current game state when Starts: Game"}));
  auto dumps = r.of("dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_TRUE(dumps[0]["manager"].is_null());
  EXPECT_EQ(dumps[1]["manager"], nlohmann::json::parse(R"({"gametype": 0, "Ba": 0, "B1": 0,
      "F": 1, "first": 0, "state": "Game"})"));
  EXPECT_EQ(r.of("scene")[0]["name"], "manager_demo");
}

TEST(Runner, BadLinesStopWithTheirLineNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"frames\": 1}\nnot json\n", "line 2: not a JSON object"},
      {"{\"frames\": 999e99999999999}\n", "line 1: not a JSON object"},
      {"# comment\n\n{\"jump\": 1}\n", "line 3: unknown command: jump"},
      {"{\"frames\": \"two\"}\n", "line 1: frames must be an integer"},
      {"{\"load\": \"nowhere\"}\n", "line 1: no scene named \"nowhere\""},
      {"{\"load\": \"quitter\"}\n{\"tap\": \"Ka7\"}\n", "line 2: no active object named \"Ka7\""},
      {"{\"load\": \"quitter\"}\n{\"click\": \"Buttonst\"}\n", "line 2: no button"},
      {"{\"ad\": \"loaded\"}\n",
       "line 1: no live interstitial: none has been created, or the last one is gone"},
      {"{\"screenshot\": \"../x\"}\n", "line 1: screenshot name must be"},
      {"{\"dump\": \"everything\"}\n", "line 1: unknown dump \"everything\""},
      {"{\"frames\": 1, \"wait\": 2}\n", "line 1: two commands in one line"},
      {"{\"touch\": {\"phase\": \"pinch\", \"at\": [0, 0]}}\n", "line 1: unknown touch phase"},
      {"{\"screen\": [800]}\n", "line 1: screen must be [width, height]"},
      {"{\"key\": \"space\"}\n", "line 1: unknown key \"space\" (escape, backspace or return)"},
      {"{\"key\": 27}\n", "line 1: key must be a string"},
      {"{\"text\": [\"A\"]}\n", "line 1: text must be a string"},
      // A number above the signed 64-bit range is refused, not converted.
      {"{\"seed\": 18446744073709551615}\n", "line 1: seed must be from 0 to"},
      {"{\"frames\": 18446744073709551615}\n", "line 1: frames must be from 0 to 100000000"},
      // wait is capped as frames is, by the frames it would run.
      {"{\"dt\": 1e-300}\n{\"wait\": 1}\n", "line 2: wait must run at most 100000000 frames"},
      {"{\"dt\": 0.001}\n{\"wait\": 100001}\n", "line 2: wait must run at most 100000000 frames"},
      {std::string((1 << 20) + 1, ' ') + "\n", "line 1: longer than 1048576 bytes"},
      {"{\"frames\": 1}\n" + std::string(3 << 20, '\0'), "line 2: longer than 1048576 bytes"},
      // The queued value is taken two lines later; the error names the line that queued it.
      {"{\"draws\": [11]}\n{\"load\": \"quitter\"}\n{\"frames\": 1}\n", "line 1: queued draw"},
  };
  for (const auto& [script, error] : cases) {
    SCOPED_TRACE(script);
    Outcome r = run(script);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.errors.rfind(error, 0), 0u) << r.errors;
    EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1);
  }
}

// A shown interstitial lives until it is closed, as a phone's advertising activity does: the
// script may close it after the gate's delay has taken the game to the menu. One that was
// never shown goes with its gate.
TEST(Runner, AShownInterstitialStaysAliveUntilItIsClosed) {
  Outcome r = run(R"({"draws": [9]}
{"load": "gate"}
{"frames": 1}
{"ad": "loaded"}
{"frames": 2}
{"wait": 8.5}
{"dump": "scene"}
{"ad": "closed"}
{"frames": 1}
)");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.of("dump")[0]["scene"], "main");
  auto ads = r.of("ad");
  EXPECT_TRUE(std::any_of(ads.begin(), ads.end(),
                          [](const auto& e) { return e["call"] == "show_interstitial"; }));
  // The gate that showed it is gone: its closing handler does nothing.
  EXPECT_EQ(r.of("scene").size(), 2u);

  Outcome closed_twice =
      run("{\"draws\": [9]}\n{\"load\": \"gate\"}\n{\"frames\": 1}\n"
          "{\"ad\": \"loaded\"}\n"
          "{\"frames\": 2}\n{\"wait\": 8.5}\n{\"ad\": \"closed\"}\n"
          "{\"frames\": 1}\n{\"ad\": \"closed\"}\n");
  EXPECT_EQ(closed_twice.status, 2);
  EXPECT_EQ(closed_twice.errors.rfind("line 9: no live interstitial", 0), 0u)
      << closed_twice.errors;

  Outcome never_shown =
      run("{\"draws\": [9]}\n{\"load\": \"gate\"}\n{\"wait\": 8.5}\n{\"ad\": \"loaded\"}\n");
  EXPECT_EQ(never_shown.status, 2);
  EXPECT_EQ(never_shown.errors.rfind("line 4: no live interstitial", 0), 0u) << never_shown.errors;
}

// Clicks are dispatched after the set-ups of their frame: a click in the menu's first frame is
// not undone by the menu's own set-up (the class-1 button sets class 1 there), and the
// firework switch's label follows a first-frame click.
TEST(Runner, AClickInAScenesFirstFrameComesAfterItsSetUps) {
  Outcome r = run(R"({"load": "main"}
{"click": "Button3"}
{"dump": "manager"}
{"load": "main"}
{"click": "But"}
{"dump": "manager"}
{"dump": "scene"}
)");
  ASSERT_EQ(r.status, 0) << r.errors;
  auto dumps = r.of("dump");
  EXPECT_EQ(dumps[0]["manager"]["gametype"], 3);
  EXPECT_EQ(dumps[1]["manager"]["F"], 0);
  std::string label;
  for (const auto& o : dumps[2]["objects"])
    if (o["name"] == "Firework" && o.contains("text")) label = o["text"]["text"];
  EXPECT_EQ(label, "Firework off\n");
}

TEST(Runner, QuitEndsTheRunAfterThatFrame) {
  Outcome r =
      run("{\"load\": \"quitter\"}\n{\"key\": \"escape\"}\n{\"dump\": \"prefs\"}\n"
          "this line is never read\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.of("quit").size(), 1u);
  EXPECT_TRUE(r.of("dump").empty());
}

// Text and the editing keys reach the game in the next frame, which runs, and in that frame
// only; any script's text comes through as it is.
TEST(Runner, TextAndEditingKeysAreTypedInTheNextFrame) {
  Outcome r =
      run("{\"load\": \"typist\"}\n{\"text\": \"Anna\"}\n{\"frames\": 2}\n"
          "{\"key\": \"backspace\"}\n{\"text\": \"はなこ\"}\n{\"text\": \"ليلى\"}\n"
          "{\"key\": \"return\"}\n{\"frames\": 1}\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<std::pair<std::string, int>> logs;
  for (const auto& e : r.of("log")) logs.emplace_back(e["text"], e["frame"]);
  EXPECT_EQ(logs, (std::vector<std::pair<std::string, int>>{{"typed [Anna] backspaces 0", 1},
                                                            {"typed [] backspaces 1", 4},
                                                            {"typed [はなこ] backspaces 0", 5},
                                                            {"typed [ليلى] backspaces 0", 6},
                                                            {"typed [] backspaces 0 return", 7}}));
}

TEST(Runner, DrawsSeedsPrefsAndClicks) {
  Outcome r = run(R"({"prefs": {"hig1": 7}}
{"seed": 5}
{"draws": [4.99, 10]}
{"load": "quitter"}
{"frames": 3}
{"click": "Drawer"}
{"dump": "prefs"}
{"dump": "scene"}
)");
  ASSERT_EQ(r.status, 0) << r.errors;
  auto draws = r.of("draw");
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0]["value"], 4.99);
  EXPECT_EQ(draws[1]["value"], 10);
  EXPECT_EQ(draws[0]["lo"], 0);
  EXPECT_EQ(r.of("log").back()["text"], "clicked");
  EXPECT_EQ(r.of("dump")[0]["prefs"]["hig1"], 7);
  auto objects = r.of("dump")[1]["objects"];
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[2]["name"], "D");
  EXPECT_EQ(objects[2]["collider"], true);
  EXPECT_EQ(objects[2]["behaviours"][0]["type"], "Drawer");

  // The same seed gives the same free draws.
  Outcome again = run("{\"seed\": 5}\n{\"load\": \"quitter\"}\n{\"frames\": 2}\n");
  EXPECT_EQ(again.of("draw")[0]["value"], draws[2]["value"]);
}

TEST(Runner, TapRunsTwoFramesAndWaitCountsRealTime) {
  Outcome r =
      run("{\"dt\": 0.1}\n{\"load\": \"quitter\"}\n{\"tap\": \"D\"}\n{\"wait\": 1}\n"
          "{\"dump\": \"scene\"}\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  auto dump = r.of("dump")[0];
  EXPECT_EQ(dump["frame"], 12);
  EXPECT_NEAR(dump["t"].get<double>(), 1.2, 1e-9);
}

TEST(Runner, ReadsTheScriptFromAFileOrStandardInput) {
  std::istringstream in("{\"load\": \"manager_demo\"}\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_headless("-", in, out, err), 0);
  EXPECT_NE(out.str().find("\"ev\":\"scene\""), std::string::npos);
  std::istringstream none;
  EXPECT_EQ(run_headless("/nonexistent/script.jsonl", none, out, err), 2);
  EXPECT_NE(err.str().find("cannot open script"), std::string::npos);
}

// What cannot be read as a script is an error, not an empty run; a device without line ends is
// refused at the first line instead of being read into memory.
TEST(Runner, AScriptThatCannotBeReadIsAnError) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {::testing::TempDir(), "kidsums: cannot read script"},
      {"/dev/zero", "line 1: longer than 1048576 bytes"},
  };
  for (const auto& [script, error] : cases) {
    std::istringstream none;
    std::ostringstream out, err;
    EXPECT_EQ(run_headless(script, none, out, err), 2) << script;
    EXPECT_EQ(err.str().rfind(error, 0), 0u) << err.str();
    EXPECT_EQ(out.str(), "") << script;
  }
  // A stream that fails while it is read.
  struct Failing : std::streambuf {
    int underflow() override { throw std::ios_base::failure("read error"); }
  } failing;
  std::istream in(&failing);
  std::ostringstream out, err;
  HeadlessGame game(out);
  EXPECT_EQ(game.runner.run(in, err), 2);
  EXPECT_EQ(err.str(), "line 1: cannot read script\n");
}

}  // namespace
