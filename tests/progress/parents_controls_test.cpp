// The parents' screen's buttons: the switches apply at once and are written to the settings
// file, "Clear history" needs its ring held for 3 s, the export writes a dated file and never
// over another one, and every button is large enough in every window shape and clear of the
// banner.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/settings.h"
#include "platform/files.h"
#include "progress/parents_game.h"

using namespace kidsums;

namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a folder of its own, with the clock's tick count in its name so
// that runs do not share files. The folder is not handed to the game here: a test that wants files
// passes it on itself, through the settings path or `data_folder`. `context` refers to the game's
// own context, so a switch clicked on the screen can be read from it directly.
struct Controls : ParentsGame {
  fs::path dir = fs::temp_directory_path() /
                 ("kidsums-parents-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  GameContext& context = GameContext::of(game.engine);

  Controls() { fs::create_directories(dir); }
  ~Controls() override {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(Controls, SwitchesApplyAtOnceAndAreWrittenToTheSettingsFile) {
  // The file starts with a key that none of the three switches owns, so the loop below can tell a
  // rewrite that keeps other settings from one that drops them.
  fs::path file = dir / app::kSettingsFileName;
  { std::ofstream(file) << R"({"ads": "none"})"; }
  std::vector<std::string> args;
  // The context learns of the file only through this call, so it has to come before the first
  // click.
  app::apply(app::load_settings(args, file, [](const std::string&) {}), context);
  open();
  EXPECT_EQ(text("Voices"), "Voices: on");
  EXPECT_EQ(text("Timed"), "Timed game in the menu: on");
  struct Case {
    const char* button;
    bool GameContext::*field;
    const char* key;
  } cases[] = {{"Voices", &GameContext::voices, "\"voices\": false"},
               {"Sounds", &GameContext::sounds, "\"sounds\": false"},
               {"Timed", &GameContext::timed_in_menu, "\"timed_in_menu\": false"}};
  // The clicks add up: after the last pass all three switches are off, which the menu and the
  // German texts further down rely on.
  for (const Case& c : cases) {
    click(c.button);
    EXPECT_FALSE(context.*(c.field)) << c.button;
    EXPECT_NE(text(c.button).find(": off"), std::string::npos) << c.button;
    std::string written = eng::read_regular_file(file, 1 << 16);
    EXPECT_NE(written.find(c.key), std::string::npos) << written;
    EXPECT_NE(written.find("\"ads\": \"none\""), std::string::npos) << written;
  }
  click("Voices");
  EXPECT_TRUE(context.voices);
  // Loading the file afresh shows that switching back on was written too, not only changed in
  // memory.
  EXPECT_TRUE(app::load_settings(args, file, [](const std::string&) {}).voices);

  // The menu follows the switch: no timed game offered.
  run("{\"load\": \"main\"}\n{\"frames\": 1}\n");
  EXPECT_EQ(game.engine.find("Totimed"), nullptr);

  // Another language on the way back: the states in its words.
  open("de");
  EXPECT_EQ(text("Voices"), "Stimmen: an");
  EXPECT_EQ(text("Sounds"), "Geräusche: aus");
}

TEST_F(Controls, ASettingsFileThatCannotBeWrittenLosesOnlyTheWriting) {
  // Stands in for a disk that refuses the write; the flag must still change, and the status line
  // reports the failure.
  context.save_settings = [](const GameContext&) { throw std::runtime_error("read-only"); };
  open();
  click("Sounds");
  EXPECT_FALSE(context.sounds);  // the game follows all the same
  EXPECT_EQ(text("Status"), "The settings were not saved");
}

TEST_F(Controls, ClearingTheHistoryNeedsTheRingHeldForThreeSeconds) {
  add("2026-12-20", 1, false);
  add("2026-12-19", 1, true);
  std::int64_t first = record.active().id;
  std::int64_t second = record.add_child("Ann")->id;
  // `add` files an answer under the active child, so Ann is made active for hers and the first
  // child again before the screen opens.
  record.set_active(second);
  add("2026-12-20", 1, true);
  record.set_active(first);
  open();
  // Only the 20th counts: its one answer is wrong, giving 0/10, although the 19th has a right one.
  ASSERT_EQ(text("Today"), "Today's mark: 0/10");

  click("Clear");  // a tap on the button only tells how
  EXPECT_EQ(text("Status"), "Hold the ring 3 s to clear");
  hold("ClearRing", 2.5);
  EXPECT_EQ(record.days(first, "2026-12-20", 2)[1].answers, 1);

  hold("ClearRing", 3.2);
  EXPECT_EQ(text("Status"), "History cleared");
  EXPECT_EQ(text("Today"), "No answers today yet");
  EXPECT_EQ(text("Mistakes"), "No answers yet");
  EXPECT_TRUE(record.kinds(first).empty());
  EXPECT_EQ(record.kinds(second).size(), 1u);  // the other child keeps theirs
  // The ring is back at its first picture once the hold has done its work.
  EXPECT_EQ(game.engine.find("ClearRing")->image()->picture(), "kids/ring0");
}

TEST_F(Controls, TheExportWritesADatedFileAndNeverOverAnother) {
  add("2026-12-20", 1, true);
  open();
  // No data folder has been set yet, so the click can only report that.
  click("Export");
  EXPECT_EQ(text("Status"), "No data folder");

  context.data_folder = dir;
  { std::ofstream(dir / "kidsums-history-2026-12-20.csv") << "kept"; }
  // The plain dated name is taken by the file just made, so this export gets the suffix -2 and the
  // next one -3.
  click("Export");
  fs::path second = dir / "kidsums-history-2026-12-20-2.csv";
  EXPECT_EQ(text("Status"), "Saved to " + second.string());
  click("Export");
  fs::path third = dir / "kidsums-history-2026-12-20-3.csv";
  EXPECT_EQ(text("Status"), "Saved to " + third.string());

  EXPECT_EQ(eng::read_regular_file(dir / "kidsums-history-2026-12-20.csv", 100), "kept");
  std::string csv = eng::read_regular_file(third, 1 << 16);
  EXPECT_EQ(csv, record.export_csv());
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);  // the header and the answer
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  // The kept file, -2 and -3; a leftover temporary file would make a fourth.
  EXPECT_EQ(names.size(), 3u);  // nothing half-written left beside them

  // Without write permission on the folder no new file can be created in it. The permission is
  // given back right after the click, before the checks, so that the destructor can empty the
  // folder.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  click("Export");
  fs::permissions(dir, fs::perms::owner_all);
  if (!fs::exists(dir / "kidsums-history-2026-12-20-4.csv")) {  // root writes anyway
    EXPECT_EQ(text("Status"), "The file could not be saved");
  }
}

TEST_F(Controls, EveryButtonIsLargeEnoughAndApartFromTheBannerInEveryWindowShape) {
  const char* buttons[] = {"Voices", "Sounds", "Timed", "Clear", "Export"};
  for (auto [w, h] : {std::pair{800, 480}, {1024, 768}, {1280, 720}, {480, 800}}) {
    run("{\"screen\": [" + std::to_string(w) + ", " + std::to_string(h) + "]}\n");
    open();
    // A twelfth of the shorter side: 40 pixels at 800x480 and 480x800, 64 at 1024x768, 60 at
    // 1280x720.
    float least = static_cast<float>(std::min(w, h)) / 12;
    std::vector<eng::Rect> placed;
    for (const char* b : buttons)
      placed.push_back(game.engine.ui_rect(game.engine.find(b)->button()->rect));
    // The ring is measured by its picture, the others by their button. In failure messages #0 to
    // #4 follow the list above, #5 is the ring and #6 is Home.
    placed.push_back(game.engine.ui_rect(game.engine.find("ClearRing")->image()->rect));
    placed.push_back(game.engine.ui_rect(game.engine.find("Home")->button()->rect));
    // The advertising banner's corner, kept in every scene: no button under it.
    eng::Rect banner = game.engine.ui_rect({{0, 1}, {160, -25}, {320, 50}});
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const eng::Rect& r = placed[i];
      std::string what = std::to_string(w) + "x" + std::to_string(h) + " #" + std::to_string(i);
      EXPECT_GE(r.h, least) << what;
      EXPECT_GE(r.w, least) << what;
      EXPECT_GE(r.x, 0) << what;
      EXPECT_GE(r.y, 0) << what;
      EXPECT_LE(r.x + r.w, static_cast<float>(w)) << what;
      EXPECT_LE(r.y + r.h, static_cast<float>(h)) << what;
      // Two rectangles are apart when one lies wholly beyond the other on either axis; sharing an
      // edge still counts as apart.
      auto apart = [&r](const eng::Rect& o) {
        return r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
      };
      // Comparing only with earlier entries checks each pair once and never a button with itself.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_TRUE(apart(placed[j])) << what << " overlaps #" << j;
      EXPECT_TRUE(apart(banner)) << what << " is under the banner";
    }
  }
}

}  // namespace
