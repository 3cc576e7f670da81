// The window game's settings: defaults, the settings file, flags that win over it, clear
// messages for bad input, and the network they name.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/ads/house_ads.h"
#include "platform/ads/none_ads.h"
#include "platform/data_root.h"
#include "platform/files.h"
#include "state/display_language.h"
#include "support/harness.h"

using namespace kidsums;

namespace {

namespace fs = std::filesystem;

// A settings file in a temporary folder of its own.
struct TempFile {
  fs::path dir;
  fs::path file;
  // The object's address and the clock's tick count make the folder name, so several of these can
  // be alive at once without sharing a file.
  explicit TempFile(const std::string& text, const std::string& name = "kidsums.json") {
    dir = fs::temp_directory_path() /
          ("kidsums-settings-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    file = dir / name;
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
  }
  // Takes the whole folder, including files the code under test put there, such as a broken file
  // kept aside. A copy of this struct would delete the folder under the original, so don't copy
  // it.
  ~TempFile() { fs::remove_all(dir); }
};

// Logged lines fail the test: only a broken file next to the store logs.
void no_log(const std::string& line) {
  // Records a failure without stopping the test, so the checks after the load still run.
  ADD_FAILURE() << "logged: " << line;
}

TEST(Settings, DefaultsAreTheHouseNetworkAndTheGameUnits) {
  std::vector<std::string> args = {"--lang", "de"};
  // The folder doesn't exist: a missing settings file is neither an error nor worth a log line.
  app::Settings s = app::load_settings(args, fs::path("no-such-folder") / "kidsums.json", no_log);
  EXPECT_EQ(s.ads, "house");
  EXPECT_EQ(s.units.interstitial, "ca-app-pub-5081726354091827/2468013579");
  EXPECT_EQ(s.units.test, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(s.units.banner, "ca-app-pub-5081726354091827/1357924680");
  // load_settings takes the arguments by reference and removes the flags it handles; the others
  // must stay, in order, for whoever reads them next.
  EXPECT_EQ(args, (std::vector<std::string>{"--lang", "de"}));
}

TEST(Settings, TheFileNextToTheStoreThenTheFlags) {
  TempFile f(R"({"ads": "none", "banner_unit": "file-banner", "test_unit": "file-test"})");
  // Covers the three cases: the banner unit is in both places and the flag wins, the test unit is
  // in the file alone, the interstitial unit is given by flag alone.
  std::vector<std::string> args = {"--banner-unit", "flag-banner", "--fullscreen",
                                   "--interstitial-unit", "flag-gate"};
  app::Settings s = app::load_settings(args, f.file, no_log);
  EXPECT_EQ(s.ads, "none");
  EXPECT_EQ(s.units.banner, "flag-banner");
  EXPECT_EQ(s.units.test, "file-test");
  EXPECT_EQ(s.units.interstitial, "flag-gate");
  // A flag is removed together with its value, so of five arguments one is left.
  EXPECT_EQ(args, (std::vector<std::string>{"--fullscreen"}));

  std::vector<std::string> with_flag = {"--ads", "house"};
  EXPECT_EQ(app::load_settings(with_flag, f.file, no_log).ads, "house");
}

TEST(Settings, ParentsSettingsComeFromTheFileIntoTheGame) {
  TempFile f(R"({"voices": false, "timed_in_menu": false})");
  std::vector<std::string> args;
  app::Settings s = app::load_settings(args, f.file, no_log);
  EXPECT_FALSE(s.voices);
  EXPECT_TRUE(s.sounds);  // not in the file: the default
  EXPECT_FALSE(s.timed_in_menu);
  kidsums::GameContext context;
  // Loading fills a Settings; the game sees the values once apply has copied them into its
  // context.
  app::apply(s, context);
  EXPECT_FALSE(context.voices);
  EXPECT_TRUE(context.sounds);
  EXPECT_FALSE(context.timed_in_menu);
}

TEST(Settings, TheParentsSwitchesAreWrittenBackKeepingTheOtherKeys) {
  // Two of the keys are not switches and one switch is already there, in the middle, so the test
  // can see both a value replaced in place and missing keys added.
  TempFile f("{\n  \"banner_unit\": \"mine\",\n  \"sounds\": true,\n  \"ads\": \"none\"\n}\n");
  std::vector<std::string> args;
  kidsums::GameContext context;
  app::apply(app::load_settings(args, f.file, no_log), context);
  // apply also installs this callback, which writes to the file the settings were loaded from.
  // Without the stop here, calling an empty std::function would throw.
  ASSERT_TRUE(context.save_settings);
  context.voices = false;
  context.sounds = false;
  context.save_settings(context);
  std::string text = eng::read_regular_file(f.file, 1 << 16);
  // The keys a grown-up wrote stay in their order; the missing ones follow.
  EXPECT_EQ(text,
            "{\n  \"banner_unit\": \"mine\",\n  \"sounds\": false,\n  \"ads\": \"none\",\n"
            "  \"voices\": false,\n  \"timed_in_menu\": true\n}\n");
  // Reads the written file back through the normal path, which shows that the saved text is itself
  // valid settings.
  app::Settings again = app::load_settings(args, f.file, no_log);
  EXPECT_FALSE(again.voices);
  EXPECT_FALSE(again.sounds);
  EXPECT_EQ(again.ads, "none");
  for (const auto& entry : fs::directory_iterator(f.dir))  // no temporary file left
    EXPECT_EQ(entry.path().filename(), "kidsums.json");

  // No file yet: one is made; a file that is no JSON object is left as it is.
  fs::remove(f.file);
  app::save_switches(f.file, context);
  EXPECT_FALSE(app::load_settings(args, f.file, no_log).voices);
  { std::ofstream(f.file) << "[1, 2]"; }
  // The old content is checked after the throw as well: a refused save must not have emptied or
  // replaced the file first.
  EXPECT_THROW(app::save_switches(f.file, context), app::SettingsError);
  EXPECT_EQ(eng::read_regular_file(f.file, 1 << 16), "[1, 2]");
}

TEST(Settings, ASettingsFlagNamesAnotherFile) {
  TempFile next_to_store(R"({"ads": "none"})");
  TempFile other(R"({"banner_unit": "other"})", "other.json");
  std::vector<std::string> args = {"--settings", other.file.string()};
  app::Settings s = app::load_settings(args, next_to_store.file, no_log);
  // The named file replaces the one next to the store and is not merged with it: "none" there has
  // no effect, and ads falls back to the default.
  EXPECT_EQ(s.ads, "house");
  EXPECT_EQ(s.units.banner, "other");
  EXPECT_TRUE(args.empty());
}

// Bad settings files: the text, and what the message says after the file's name.
struct BadFile {
  std::string text;
  std::string message;
};
// Shared by two tests: the same text gives an error when the file was named by a flag, and a log
// line when it lay next to the store. Messages are compared as beginnings, so the last one can
// stop before the size limit. 1e999 is well-formed but too large for a double, and 2 << 20 spaces
// make a file of 2 MiB.
const BadFile kBadFiles[] = {
    {"{\"ads\": ", ": not valid JSON"},
    {R"({"ads": 1e999})", ": not valid JSON"},
    {"[\"house\"]", ": the settings must be a JSON object"},
    {R"({"colour": "red"})",
     ": unknown setting \"colour\" (known: ads, interstitial_unit, test_unit, banner_unit, "
     "voices, sounds, timed_in_menu)"},
    {R"({"voices": "off"})", ": the setting \"voices\" must be true or false"},
    {R"({"timed_in_menu": 0})", ": the setting \"timed_in_menu\" must be true or false"},
    {R"({"ads": 3})", ": the setting \"ads\" must be a text in quotes"},
    {R"({"ads": "admob"})",
     ": \"ads\": unknown advertising network \"admob\" (known: house, none)"},
    {R"({"banner_unit": ""})", ": \"banner_unit\": an ad unit identifier must not be empty"},
    {std::string(2 << 20, ' '), ": cannot read the settings file (it is larger than"},
};

TEST(Settings, ABadFileAfterTheFlagOrABadFlagIsAnErrorThatSaysWhatIsWrong) {
  std::vector<std::pair<std::string, std::vector<std::string>>> cases;
  // Held by pointer so that a growing vector moves the pointers and not the files, whose
  // destructor deletes the folder.
  std::vector<std::unique_ptr<TempFile>> files;
  for (const BadFile& bad : kBadFiles) {
    files.push_back(std::make_unique<TempFile>(bad.text, "mine.json"));
    cases.push_back(
        {files.back()->file.string() + bad.message, {"--settings", files.back()->file.string()}});
  }
  // An existing folder, borrowed from the last bad file, which stays alive until the test ends.
  fs::path folder = files.back()->dir;
  cases.push_back({folder.string() + ": cannot read the settings file (it is a folder, not a file)",
                   {"--settings", folder.string()}});
  cases.push_back(
      {"no-such-file.json: cannot read the settings file", {"--settings", "no-such-file.json"}});
  cases.push_back({"--ads needs a value", {"--ads"}});
  cases.push_back({"--ads: unknown advertising network \"scripted\" (known: house, none)",
                   {"--ads", "scripted"}});
  // Valid and empty, so an error can come from the given arguments alone.
  TempFile next_to_store("{}");
  for (const auto& [message, given] : cases) {
    // The table's entry is const, and load_settings changes the list it is handed.
    std::vector<std::string> args = given;
    try {
      app::load_settings(args, next_to_store.file, no_log);
      // Reached when nothing was thrown; an exception of another type is not caught below and
      // fails the test too.
      ADD_FAILURE() << "no error for " << message;
    } catch (const app::SettingsError& e) {
      // rfind with position 0 can match at the start alone, so this means "begins with"; the rest
      // of the message is free.
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

// The house network of the app shows the display language's card, and every language has
// its card and banner.
TEST(Settings, TheHouseNetworkSpeaksTheDisplayLanguage) {
  testing_support::Harness h;
  // A full locale tag: the region has to be dropped to arrive at the "ko" in the picture's name
  // below.
  h.backend.set_language("ko-KR");
  auto net = app::make_ad_network(app::Settings{}, h.engine);
  auto ad = net->create_interstitial("any unit");
  bool loaded = false;
  ad->on_ad_loaded = [&loaded] { loaded = true; };
  ad->load_ad();
  // The house network loads on its own thread in real time, so the wait has a wall-clock limit and
  // can't hang the test.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!loaded && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loaded event is handled inside a frame; sleeping without running frames would never set
    // the flag.
    h.frame();
  }
  ASSERT_TRUE(loaded);
  ad->show();
  h.frame();
  ASSERT_NE(h.engine.overlay(), nullptr);
  EXPECT_EQ(h.engine.overlay()->picture, "ads/house_ko");
  // Looks for the picture files themselves, so a language added to kAllLanguages without its two
  // pictures fails here.
  for (DisplayLanguage lang : kAllLanguages)
    for (const char* name :
         {eng::HouseAdNetwork::kCardPicture, eng::HouseAdNetwork::kBannerPicture})
      EXPECT_TRUE(
          fs::exists(eng::data_root() / "assets" / (std::string(name) + "_" + code(lang) + ".png")))
          << name << " " << code(lang);
}

// The file next to the store is nobody's choice at this start: a broken one is kept aside like
// a broken store, and the game starts on the defaults (and the flags) with one line logged.
TEST(Settings, ABadFileNextToTheStoreIsKeptAsideAndTheDefaultsAreUsed) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.message);
    TempFile f(bad.text);
    // Takes the first name for a kept file, so the broken one has to move on to ".broken.2" and
    // not overwrite it.
    std::ofstream(f.dir / "kidsums.json.broken") << "an earlier one";
    std::vector<std::string> logs;
    std::vector<std::string> args = {"--banner-unit", "flag-banner"};
    app::Settings s =
        app::load_settings(args, f.file, [&](const std::string& l) { logs.push_back(l); });
    // Even where the file parses and one key is wrong, the settings checked here are the defaults,
    // with the flag still applied on top.
    EXPECT_EQ(s.ads, "house");
    EXPECT_EQ(s.units.test, app::Settings().units.test);
    EXPECT_EQ(s.units.banner, "flag-banner");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind(f.file.string() + bad.message, 0), 0u) << logs[0];
    EXPECT_NE(logs[0].find("kept as kidsums.json.broken.2"), std::string::npos) << logs[0];
    EXPECT_FALSE(fs::exists(f.file));
    // The size shows that the file was kept whole, including the 2 MiB one that was too large to
    // read.
    EXPECT_EQ(fs::file_size(f.dir / "kidsums.json.broken.2"), bad.text.size());
  }
}

TEST(Settings, NameTheNetworkAndTheUnitsOfTheAdElements) {
  testing_support::Harness h;
  app::Settings s;
  // The network is a temporary that lives to the end of the statement, so the cast pointer is
  // compared with null and not kept.
  EXPECT_NE(dynamic_cast<eng::HouseAdNetwork*>(app::make_ad_network(s, h.engine).get()), nullptr);
  s.ads = "none";
  EXPECT_NE(dynamic_cast<eng::NoneAdNetwork*>(app::make_ad_network(s, h.engine).get()), nullptr);
  // Set directly, without load_settings and its check of the name, so make_ad_network has to
  // refuse it by itself.
  s.ads = "other";
  EXPECT_THROW(app::make_ad_network(s, h.engine), app::SettingsError);

  s.units.banner = "mine";
  // The units go into the context belonging to this engine, which is where the ad elements look
  // them up.
  app::apply(s, GameContext::of(h.engine));
  EXPECT_EQ(ads::units(h.engine).banner, "mine");
  // The units are that engine's: another one has the game's own.
  testing_support::Harness other;
  EXPECT_EQ(ads::units(other.engine).banner, "ca-app-pub-5081726354091827/1357924680");
}

}  // namespace
