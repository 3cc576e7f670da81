// Small scenes for the card tests: a camera whose lesson controller holds a given right
// answer, cards and other objects with colliders, the effect templates, and an empty "1r" so
// that a reload shows as a scene event.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/ka_p.h"
#include "lesson/lesson_controller.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace cards_test {

using namespace kidsums;

inline constexpr float kCard = 2.4f;  // cards are 230 px

struct Thing {
  std::string name;
  eng::Vec3 at;
  bool card = true;  // carries a ka_p
};

// The three cards of a lesson laid out as the lesson does, plus two objects that are not
// cards and one that only looks like one.
inline std::vector<Thing> lesson_layout() {
  return {{"Ka3", {-2, -3, 0}},      {"Ka5", {1, -3, 0}},         {"Ka12", {4, -3, 0}},
          {"box", {0, 2, 0}, false}, {"ball", {-5, 2, 0}, false}, {"XKa5", {5, 2, 0}, false}};
}

inline void add_object(eng::Engine& e, const Thing& t) {
  eng::GameObject& o = e.create_object(t.name, t.at);
  o.add_collider(t.card ? eng::Vec2{kCard, kCard} : eng::Vec2{2, 2});
  if (t.card) o.add<ka_p>();
}

// The camera of a small scene. Its English lesson controller is never enabled, so it poses
// nothing: it only holds the right answer, which the cards of an English device read.
inline eng::GameObject& add_camera(eng::Engine& e, int right_answer) {
  eng::GameObject& cam = e.create_object("Main Camera", {0, 0, -10});
  cam.add_camera();
  cam.add_disabled<NewPref3>().num_chis = right_answer;
  return cam;
}

inline void register_reload_target(eng::Engine& e) {
  e.register_scene("1r", [](eng::Engine& en) {
    en.create_object("Main Camera", {0, 0, -10}).add_camera();
  });
}

// Registers the scene "cards" with these objects, the effect templates and an empty "1r".
inline void register_card_scene(eng::Engine& e, int right_answer, std::vector<Thing> things) {
  scenes::register_effect_templates(e);
  e.register_scene("cards", [right_answer, things](eng::Engine& en) {
    add_camera(en, right_answer);
    for (const Thing& t : things) add_object(en, t);
  });
  register_reload_target(e);
}

// Every behaviour of type T in the scene, in object order.
template <class T>
std::vector<T*> all_of(const eng::Engine& e) {
  std::vector<T*> found;
  for (eng::GameObject* o : e.objects())
    for (const auto& b : o->behaviours())
      if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
  return found;
}

inline long count_if(const std::vector<nlohmann::json>& events, const std::string& field,
                     const std::string& value) {
  return std::count_if(events.begin(), events.end(), [&](const nlohmann::json& j) {
    // operator[] of a const object must not be asked for a missing field.
    return j.contains(field) && j[field] == value;
  });
}

inline long count_log(const testing_support::Harness& h, const std::string& text) {
  auto logs = h.logs();
  return std::count(logs.begin(), logs.end(), text);
}

}  // namespace cards_test
