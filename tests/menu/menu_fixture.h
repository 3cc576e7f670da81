// A menu scene on the headless backend, with a stand-in lesson scene "1r" that only records
// that it was loaded.
#pragma once

#include <stdexcept>
#include <string>

#include "scenes/scenes.h"
#include "state/display_language.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace menu_testing {

using namespace kidsums;

// A locale tag of each display language, in the order of DisplayLanguage.
inline const PerLanguage<const char*> kTags = {"ru", "de-DE", "it", "ar", "zh-CN",
                                               "fr", "pt-BR", "ko", "ja", "en-US"};

struct Menu : testing_support::Harness {
  explicit Menu(DisplayLanguage lang = DisplayLanguage::English) {
    scenes::register_main_menu(engine);
    engine.register_scene("1r", [](eng::Engine& e) { e.create_object("Lesson stand-in"); });
    speak(lang);
  }
  void speak(DisplayLanguage lang) { backend.set_language(pick(kTags, lang)); }
  // Loads the menu and runs its first frame (every set-up).
  void show() {
    engine.load_scene("main");
    frame();
  }
  eng::GameObject& object(const std::string& name) {
    eng::GameObject* o = engine.find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  std::string label(const std::string& name) { return object(name).text()->text(); }
  std::string picture(const std::string& name) { return object(name).image()->picture(); }
  // Clicks the button of the object in the next frame, as the runner's "click" does.
  void click(const std::string& name) {
    engine.click_in_next_frame(object(name));
    frame();
  }
};

}  // namespace menu_testing
