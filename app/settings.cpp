/*
 * Builds the settings the window game starts with by layering the defaults, a JSON file and the
 * command-line flags, then hands them to the game. Text values from the file and from flags go
 * through one table of setters, so both get the same checks. apply leaves a callback in the game
 * context, through which save_switches later writes the parents' switches back to the file.
 * Problems with a value or a file are raised as SettingsError, which load_settings absorbs just
 * for a default file.
 */
#include "app/settings.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/ads/house_ads.h"
#include "platform/ads/none_ads.h"
#include "platform/data_files.h"
#include "state/display_language.h"

using namespace kidsums;

namespace app {

namespace {

// In bytes: 1 << 20 is 1,048,576. The limit holds both when loading and when a save reads the file
// again.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

std::string known_networks() {
  std::string all;
  for (const std::string& n : ad_networks()) all += (all.empty() ? "" : ", ") + n;
  return all;
}

void set_network(Settings& s, const std::string& name, const std::string& where) {
  const auto& known = ad_networks();
  if (std::find(known.begin(), known.end(), name) == known.end())
    throw SettingsError(where + ": unknown advertising network \"" + name +
                        "\" (known: " + known_networks() + ")");
  s.ads = name;
}

void set_unit(std::string& unit, const std::string& id, const std::string& where) {
  if (id.empty()) throw SettingsError(where + ": an ad unit identifier must not be empty");
  unit = id;
}

// The settings a file key or a flag sets.
struct Field {
  const char* key;
  const char* flag;
  // The last argument says where the value came from and starts the error message: the file name
  // and key for a file, the bare flag such as --ads for the command line.
  void (*set)(Settings&, const std::string&, const std::string&);
};

const Field kFields[] = {
    {"ads", "--ads",
     [](Settings& s, const std::string& v, const std::string& w) { set_network(s, v, w); }},
    {"interstitial_unit", "--interstitial-unit",
     [](Settings& s, const std::string& v, const std::string& w) {
       set_unit(s.units.interstitial, v, w);
     }},
    {"test_unit", "--test-unit",
     [](Settings& s, const std::string& v, const std::string& w) { set_unit(s.units.test, v, w); }},
    {"banner_unit", "--banner-unit",
     [](Settings& s, const std::string& v, const std::string& w) {
       set_unit(s.units.banner, v, w);
     }},
};

// The parents' settings, each true or false.
struct Switch {
  const char* key;
  // A pointer to member, so one loop can set whichever switch the key names. Switches have no flag
  // and can be set from the file alone.
  bool Settings::*field;
};

const Switch kSwitches[] = {
    {"voices", &Settings::voices},
    {"sounds", &Settings::sounds},
    {"timed_in_menu", &Settings::timed_in_menu},
};

std::string read_file(const std::filesystem::path& file) {
  try {
    return eng::read_data_file(file, kMaxFileSize);
  } catch (const eng::FileError& e) {
    throw SettingsError(file.string() + ": cannot read the settings file (" + e.what() + ")");
  }
}

}  // namespace

// Each name here needs its own branch in make_ad_network, or a setting that passes the check fails
// when the network is made.
const std::vector<std::string>& ad_networks() {
  static const std::vector<std::string> names = {"house", "none"};
  return names;
}

// Works on its own copy of base: when a later key is bad, the exception leaves the caller's
// settings without the earlier keys.
Settings parse_settings_file(const std::string& text, const std::string& source, Settings base) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // also numbers too large to read
    throw SettingsError(source + ": not valid JSON (" + e.what() + ")");
  }
  if (!j.is_object())
    throw SettingsError(source + ": the settings must be a JSON object, like {\"ads\": \"house\"}");
  for (const auto& [key, value] : j.items()) {
    const Field* field = nullptr;
    for (const Field& f : kFields)
      if (key == f.key) field = &f;
    const Switch* on_off = nullptr;
    for (const Switch& sw : kSwitches)
      if (key == sw.key) on_off = &sw;
    if (on_off) {
      if (!value.is_boolean())
        throw SettingsError(source + ": the setting \"" + key + "\" must be true or false");
      base.*(on_off->field) = value.get<bool>();
      continue;
    }
    // An unknown key is an error rather than skipped, so a misspelt setting is reported together
    // with the keys that would work.
    if (!field) {
      std::string keys;
      for (const Field& f : kFields) keys += (keys.empty() ? "" : ", ") + std::string(f.key);
      for (const Switch& sw : kSwitches) keys += ", " + std::string(sw.key);
      throw SettingsError(source + ": unknown setting \"" + key + "\" (known: " + keys + ")");
    }
    if (!value.is_string())
      throw SettingsError(source + ": the setting \"" + key + "\" must be a text in quotes");
    field->set(base, value.get<std::string>(), source + ": \"" + key + "\"");
  }
  return base;
}

Settings load_settings(std::vector<std::string>& args, const std::filesystem::path& default_file,
                       const std::function<void(const std::string&)>& log) {
  // Take the settings flags out first: the file goes before them, whatever their order.
  std::map<std::string, std::string> flags;
  std::vector<std::string> rest;
  std::filesystem::path file;
  // Kept apart from the path itself, so that an empty name after --settings still counts as a file
  // somebody asked for.
  bool file_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool known = a == "--settings";
    for (const Field& f : kFields) known = known || a == f.flag;
    if (!known) {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) throw SettingsError(a + " needs a value");
    // The next argument is the value whatever it looks like: "--ads --verbose" asks for a network
    // called "--verbose" and is refused later by the setter.
    const std::string& value = args[++i];
    if (a == "--settings") {
      file = value;
      file_given = true;
    } else {
      // A repeated flag overwrites the earlier value, and only the last one is checked: "--ads
      // nowhere --ads none" is accepted as none.
      flags[a] = value;
    }
  }

  Settings s;
  // Set before parsing, because the parsed result starts as a copy of s and so keeps the path for
  // later saves. It also stays when a broken default file is dropped.
  s.file = file_given ? file : default_file;
  std::error_code ec;
  if (file_given) {
    s = parse_settings_file(read_file(file), file.string(), s);
  } else if (!default_file.empty() && std::filesystem::exists(default_file, ec)) {
    // Nobody named this file: a broken one must not keep the game from starting.
    try {
      s = parse_settings_file(read_file(default_file), default_file.string(), s);
    } catch (const SettingsError& e) {
      std::string why;
      auto aside = eng::keep_aside(default_file, why);
      log(std::string(e.what()) + "; starting on the default settings, " +
          (aside ? "the broken file is kept as " + aside->filename().string()
                 : "the broken file stays where it is: it cannot be moved aside (" + why + ")"));
    }
  }
  // Runs after the file so that flags win, and outside the try above: a bad flag stops the start
  // even where a bad default file would not.
  for (const Field& f : kFields)
    if (auto it = flags.find(f.flag); it != flags.end()) f.set(s, it->second, f.flag);
  // Replaced only after everything succeeded, so an exception leaves the caller's arguments whole.
  args = std::move(rest);
  return s;
}

void apply(const Settings& settings, GameContext& context) {
  context.units = std::make_shared<const ads::AdUnits>(settings.units);
  context.voices = settings.voices;
  context.sounds = settings.sounds;
  context.timed_in_menu = settings.timed_in_menu;
  // The path is copied into the callback, which may outlive the settings. Without a path,
  // save_settings is left as the context had it.
  if (!settings.file.empty())
    context.save_settings = [file = settings.file](const GameContext& c) {
      save_switches(file, c);
    };
}

// Reads the file afresh on each save, so edits made to other keys while the game runs are kept.
void save_switches(const std::filesystem::path& file, const GameContext& context) {
  // Ordered: the keys stay where a grown-up wrote them.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    try {
      j = nlohmann::ordered_json::parse(read_file(file));
    } catch (const nlohmann::json::exception& e) {
      throw SettingsError(file.string() + ": not valid JSON, left as it is (" + e.what() + ")");
    }
    if (!j.is_object()) throw SettingsError(file.string() + ": not a JSON object, left as it is");
  }
  // Assigning to a key that exists keeps its place, and a new key goes to the end: a file with
  // "sounds", "ads" comes out as "sounds", "ads", "voices", "timed_in_menu".
  j["voices"] = context.voices;
  j["sounds"] = context.sounds;
  j["timed_in_menu"] = context.timed_in_menu;
  try {
    eng::replace_file(file, j.dump(2) + "\n");
  } catch (const eng::FileError& e) {
    throw SettingsError(file.string() + ": cannot write the settings (" + e.what() + ")");
  }
}

std::unique_ptr<eng::AdSdk> make_ad_network(const Settings& settings, eng::Engine& engine) {
  if (settings.ads == "none") return std::make_unique<eng::NoneAdNetwork>(engine);
  if (settings.ads == "house") {
    auto house = std::make_unique<eng::HouseAdNetwork>(engine);
    // Looks the language up at each call instead of fixing the one in force when the network is
    // made.
    house->set_language([] { return std::string(code(GetLanguage())); });
    return house;
  }
  // Reached when ads was filled in without set_network, which would have refused the name earlier.
  throw SettingsError("unknown advertising network \"" + settings.ads +
                      "\" (known: " + known_networks() + ")");
}

}  // namespace app
