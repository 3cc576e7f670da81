// The window game's settings: defaults, the settings file, flags that win over it, clear
// messages for bad input, and the network they name.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/data_root.h"
#include "platform/house_ads.h"
#include "platform/none_ads.h"
#include "state/DisplayLanguage.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// A settings file in a temporary folder of its own.
struct TempFile {
  fs::path dir;
  fs::path file;
  explicit TempFile(const std::string& text, const std::string& name = "kidsums.json") {
    dir = fs::temp_directory_path() /
          ("kidsums-settings-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    file = dir / name;
    std::ofstream(file) << text;
  }
  ~TempFile() { fs::remove_all(dir); }
};

TEST(Settings, DefaultsAreTheHouseNetworkAndTheGameUnits) {
  std::vector<std::string> args = {"--lang", "de"};
  app::Settings s = app::load_settings(args, fs::path("no-such-folder") / "kidsums.json");
  EXPECT_EQ(s.ads, "house");
  EXPECT_EQ(s.units.interstitial, "ca-app-pub-5081726354091827/2468013579");
  EXPECT_EQ(s.units.test, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(s.units.banner, "ca-app-pub-5081726354091827/1357924680");
  EXPECT_EQ(args, (std::vector<std::string>{"--lang", "de"}));
}

TEST(Settings, TheFileNextToTheStoreThenTheFlags) {
  TempFile f(R"({"ads": "none", "banner_unit": "file-banner", "test_unit": "file-test"})");
  std::vector<std::string> args = {"--banner-unit", "flag-banner", "--fullscreen",
                                   "--interstitial-unit", "flag-gate"};
  app::Settings s = app::load_settings(args, f.file);
  EXPECT_EQ(s.ads, "none");
  EXPECT_EQ(s.units.banner, "flag-banner");
  EXPECT_EQ(s.units.test, "file-test");
  EXPECT_EQ(s.units.interstitial, "flag-gate");
  EXPECT_EQ(args, (std::vector<std::string>{"--fullscreen"}));

  std::vector<std::string> with_flag = {"--ads", "house"};
  EXPECT_EQ(app::load_settings(with_flag, f.file).ads, "house");
}

TEST(Settings, ASettingsFlagNamesAnotherFile) {
  TempFile next_to_store(R"({"ads": "none"})");
  TempFile other(R"({"banner_unit": "other"})", "other.json");
  std::vector<std::string> args = {"--settings", other.file.string()};
  app::Settings s = app::load_settings(args, next_to_store.file);
  EXPECT_EQ(s.ads, "house");
  EXPECT_EQ(s.units.banner, "other");
  EXPECT_TRUE(args.empty());
}

TEST(Settings, BadFilesAndFlagsSayWhatIsWrong) {
  struct Case {
    std::string file_text;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"{\"ads\": ", {}, "kidsums.json: not valid JSON"},
      {"[\"house\"]", {}, "kidsums.json: the settings must be a JSON object"},
      {R"({"colour": "red"})",
       {},
       "kidsums.json: unknown setting \"colour\" (known: ads, interstitial_unit, test_unit, "
       "banner_unit)"},
      {R"({"ads": 3})", {}, "kidsums.json: the setting \"ads\" must be a text in quotes"},
      {R"({"ads": "admob"})",
       {},
       "kidsums.json: \"ads\": unknown advertising network \"admob\" (known: house, none)"},
      {R"({"banner_unit": ""})",
       {},
       "kidsums.json: \"banner_unit\": an ad unit identifier must not be empty"},
      {"{}", {"--ads"}, "--ads needs a value"},
      {"{}",
       {"--ads", "scripted"},
       "--ads: unknown advertising network \"scripted\" (known: house, none)"},
      {"{}",
       {"--settings", "no-such-file.json"},
       "no-such-file.json: cannot read the settings file"},
  };
  for (const Case& c : cases) {
    TempFile f(c.file_text);
    std::vector<std::string> args = c.args;
    try {
      app::load_settings(args, f.file);
      ADD_FAILURE() << "no error for " << c.file_text;
    } catch (const app::SettingsError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

// The house network of the app shows the display language's card, and every language has
// its card and banner.
TEST(Settings, TheHouseNetworkSpeaksTheDisplayLanguage) {
  testing_support::Harness h;
  h.backend.set_language("ko-KR");
  auto net = app::make_ad_network(app::Settings{}, h.engine);
  auto ad = net->CreateInterstitial("any unit");
  bool loaded = false;
  ad->OnAdLoaded = [&loaded] { loaded = true; };
  ad->LoadAd();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!loaded && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    h.frame();
  }
  ASSERT_TRUE(loaded);
  ad->Show();
  h.frame();
  ASSERT_NE(h.engine.overlay(), nullptr);
  EXPECT_EQ(h.engine.overlay()->picture, "ads/house_ko");
  for (DisplayLanguage lang : kAllLanguages)
    for (const char* name :
         {eng::HouseAdNetwork::kCardPicture, eng::HouseAdNetwork::kBannerPicture})
      EXPECT_TRUE(
          fs::exists(eng::data_root() / "assets" / (std::string(name) + "_" + code(lang) + ".png")))
          << name << " " << code(lang);
}

TEST(Settings, NameTheNetworkAndTheUnitsOfTheAdElements) {
  testing_support::Harness h;
  app::Settings s;
  EXPECT_NE(dynamic_cast<eng::HouseAdNetwork*>(app::make_ad_network(s, h.engine).get()), nullptr);
  s.ads = "none";
  EXPECT_NE(dynamic_cast<eng::NoneAdNetwork*>(app::make_ad_network(s, h.engine).get()), nullptr);
  s.ads = "other";
  EXPECT_THROW(app::make_ad_network(s, h.engine), app::SettingsError);

  s.units.banner = "mine";
  app::apply(s);
  EXPECT_EQ(ads::units().banner, "mine");
  ads::set_units({});
  EXPECT_EQ(ads::units().banner, "ca-app-pub-5081726354091827/1357924680");
}

}  // namespace
