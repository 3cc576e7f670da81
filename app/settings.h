// The window game's settings: which advertising network serves it and the three unit
// identifiers. They come from a settings file (kidsums.json in the folder of the persistent
// store, or the file given with --settings FILE) and from command-line flags, which win:
//   --ads NETWORK              house (the game's own card) or none (never an advertisement)
//   --interstitial-unit ID     the unit of the gate
//   --test-unit ID             the unit of the gate's twin
//   --banner-unit ID           the unit of the banner
// The file is a JSON object with any of the keys "ads", "interstitial_unit", "test_unit" and
// "banner_unit", each a string, and the parents' settings "voices" (questions read aloud),
// "sounds" (sound effects) and "timed_in_menu" (the timed exercise offered in the menu), each
// true or false (default true). The headless runner always uses its scripted network.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/units.h"
#include "platform/engine.h"
#include "state/game_context.h"

namespace app {

// The name of the settings file in the folder of the persistent store.
inline constexpr const char* kSettingsFileName = "kidsums.json";

// The settings flags, for a usage text.
inline constexpr const char* kSettingsUsage =
    "  --settings FILE            read the settings from FILE instead of kidsums.json\n"
    "  --ads NETWORK              house (the game's own card) or none (no advertising)\n"
    "  --interstitial-unit ID     the advertising unit of the gate\n"
    "  --test-unit ID             the advertising unit of the gate's twin\n"
    "  --banner-unit ID           the advertising unit of the banner\n";

struct Settings {
  std::string ads = "house";
  kidsums::ads::AdUnits units;
  bool voices = true;
  bool sounds = true;
  bool timed_in_menu = true;
  // The file the parents' settings are written back to (empty: nowhere).
  std::filesystem::path file;
};

// A settings file or flag that cannot be used; the message says what is wrong and where.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The networks the settings may name.
const std::vector<std::string>& ad_networks();

// Applies the text of a settings file to base; source names the file in messages.
Settings parse_settings_file(const std::string& text, const std::string& source, Settings base);

// The defaults, then the file (the one after --settings, else default_file when it exists),
// then the flags. The settings flags are taken out of args; the rest is left for the caller.
// A bad flag or a bad file after --settings throws SettingsError; a bad default_file is moved
// aside (as a broken store is) and the defaults are used, with one line to log.
Settings load_settings(std::vector<std::string>& args, const std::filesystem::path& default_file,
                       const std::function<void(const std::string&)>& log);

// Makes the ad elements of the game with that context request the units of the settings, and
// hands it the parents' settings and a way to write them back to the settings' file.
void apply(const Settings& settings, kidsums::GameContext& context);

// Writes the parents' settings of the context into the settings file: its other keys stay as
// they are, in their order; the file is replaced whole (a temporary file renamed over it), and
// made when it does not exist. Throws SettingsError when it is not a JSON object (the file is
// then left alone) or cannot be written.
void save_switches(const std::filesystem::path& file, const kidsums::GameContext& context);

// The network the settings name, posting its events to the engine's game thread. Destroy it
// before the engine.
std::unique_ptr<eng::AdSdk> make_ad_network(const Settings& settings, eng::Engine& engine);

}  // namespace app
