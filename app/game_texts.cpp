/*
 * Gathers the texts of one language from its bank files, from a scripted headless walk through the
 * scenes, from generated lesson questions and from fixed names and signs. The walk runs a real
 * game and reads its trace back line by line as JSON. Everything ends in one set, which drops the
 * many repeats among the generated questions.
 */
#include "app/game_texts.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_game.h"
#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/data_root.h"

namespace kidsums {

namespace {

// The bank files of the language: class2_de.json and the like.
void bank_texts(DisplayLanguage lang, std::set<std::string>& texts) {
  std::string suffix = std::string("_") + code(lang) + ".json";
  for (const auto& entry :
       std::filesystem::directory_iterator(eng::data_root() / "lesson" / "banks")) {
    std::string name = entry.path().filename().string();
    // The length test must come first: for a name shorter than the suffix the subtraction would
    // wrap round and compare would throw. With the suffix "_de.json" (8 characters),
    // class2_de.json (14) is compared from position 6.
    if (name.size() < suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::ifstream in(entry.path());
    for (const auto& row : nlohmann::json::parse(in))
      for (const auto& field : row)
        if (field.is_string()) texts.insert(field.get<std::string>());
  }
}

}  // namespace

std::set<std::string> scene_texts(const std::string& locale_tag) {
  std::set<std::string> texts;
  std::ostringstream trace;
  {
    HeadlessGame game(trace);
    // The tag is pasted into the JSON as it is, so it must hold no quote or backslash.
    std::istringstream script(std::string(R"({"language": ")") + locale_tag + R"("}
{"prefs": {"highscore": 7}}
{"load": "main"}
{"wait": 0.2}
{"click": "But"}
{"click": "But"}
{"click": "Button2"}
{"click": "Button3"}
{"click": "Button1"}
{"load": "1r"}
{"wait": 0.2}
{"load": "timed"}
{"wait": 1.5}
{"load": "count"}
{"wait": 0.2}
{"load": "draw"}
{"wait": 0.2}
{"load": "paint"}
{"wait": 0.2}
{"load": "gui_lesson"}
{"wait": 0.2}
{"dump": "gui"}
{"load": "gate"}
{"wait": 0.2}
)");
    std::ostringstream errors;
    // A walk that stops early would leave out the texts of the later scenes, so it throws instead
    // of returning a partial set.
    if (game.runner.run(script, errors) != 0)
      throw std::runtime_error("the walk through the scenes stopped: " + errors.str());
  }
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json ev = nlohmann::json::parse(line);
    // On an object that is not const, [] adds a null for a missing key, so a line without "ev"
    // matches neither test.
    if (ev["ev"] == "text") texts.insert(ev["text"].get<std::string>());
    if (ev["ev"] == "dump" && ev.contains("gui"))
      for (const auto& label : ev["gui"]) texts.insert(label["text"].get<std::string>());
  }
  return texts;
}

std::set<std::string> game_texts(DisplayLanguage lang) {
  std::set<std::string> texts;
  bank_texts(lang, texts);
  // A device locale of the language: bare "zh" is English, simplified Chinese needs its region.
  std::string tag = code(lang);
  if (language_of_tag(tag) != lang) tag += "-CN";
  texts.merge(scene_texts(tag));
  // Enough exercises of each class that every kind comes up many times.
  auto banks = lesson::load_game_banks();
  for (const LessonVariant& v : lesson_variants()) {
    if (v.language != lang) continue;
    // Each variant starts from the same fixed seed, so repeated runs draw alike: 3 levels of 3000
    // exercises, 9000 questions a variant.
    eng::Random random;
    random.seed(11);
    for (int level = 1; level <= 3; ++level)
      for (int i = 0; i < 3000; ++i) texts.insert(lesson::generate(level, v, *banks, random).prim);
  }
  for (DisplayLanguage other : kAllLanguages) texts.insert(to_string(other));
  texts.insert("0123456789 + - × : = < > ? ! . , ( ) / %");
  return texts;
}

}  // namespace kidsums
