#include "lesson/z_ras.h"

#include <initializer_list>

#include "state/display_language.h"
#include "state/scale_factor.h"

namespace kidsums {

namespace {

struct Selection {
  const char* enabled;
  std::initializer_list<const char*> disabled;
};

// Variants not named in a row keep the state the scene gave them.
const Selection& selection(DisplayLanguage lang) {
  static const Selection russian{"NewPref", {"NewPref3"}};
  static const Selection english{"NewPref3", {"NewPref", "NewPref4", "NewPref5"}};
  static const PerLanguage<Selection> others = {{
      russian,
      {"NewPref4", {"NewPref", "NewPref3", "NewPref5", "NewPref6", "NewPref7"}},
      {"NewPref9", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6", "NewPref7"}},
      {"NewPref10", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6", "NewPref7"}},
      {"NewPref11", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6", "NewPref7"}},
      {"NewPref5", {"NewPref", "NewPref3", "NewPref4", "NewPref6", "NewPref7"}},
      {"NewPref8", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6", "NewPref7"}},
      {"NewPref6", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref7"}},
      {"NewPref7", {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6"}},
      english,
  }};
  return pick(others, lang);
}

// The selector runs before any variant on its object has run its creation, so the order of
// these calls changes nothing but the order of the trace.
void apply(eng::GameObject& object, const Selection& s) {
  for (const char* name : s.disabled)
    if (eng::Behaviour* b = object.get_by_type(name)) b->set_enabled(false);
  if (eng::Behaviour* b = object.get_by_type(s.enabled)) b->set_enabled(true);
}

}  // namespace

void z_ras::awake() {
  apply(game_object(), selection(GetLanguage()));
}

void z_ras::start() {
  koff = scale_factor(engine().screen_height());
}

void z_ras2::awake() {
  static const Selection russian{"NewPref", {"NewPref3"}};
  static const Selection other{"NewPref3", {"NewPref"}};
  apply(game_object(), GetLanguage() == DisplayLanguage::Russian ? russian : other);
}

void z_ras2::start() {
  koff = scale_factor(engine().screen_height());
}

}  // namespace kidsums
