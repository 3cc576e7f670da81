#include "menu/mark.h"

#include <string>

#include "state/display_language.h"

namespace kidsums {

// The heading ends in a line break, so the mark stands on a line of its own.
static const PerLanguage<const char*> kMarkHeadings = {
    "Оценка за прошлое занятие\n",           // Russian
    "Bewertung der bisherigen Tätigkeit\n",  // German
    "marchio per il passato lezione\n",      // Italian
    "مارك خلال الدرس\n",                     // Arabic
    "标记在过去的教训\n",                    // ChineseSimplified
    "évaluation de l'activité passée\n",     // French
    "avaliação da atividade passada\n",      // Portuguese
    "지난 강의 표시\n",                      // Korean
    "過去のレッスンにマークを付ける\n",      // Japanese
    "Mark for the past lesson\n",            // English
};

void Ba::start() {
  oldHighscore = engine().prefs().get_int(kMarkKey);
  engine().log(std::to_string(oldHighscore));
}

void Ba::update() {
  // Rebuilt in every frame (the device language may change) into a kept buffer, so that a
  // waiting menu allocates nothing; written only when it differs so that an unchanged label
  // is not reported again and again.
  label_.clear();
  if (oldHighscore != 0) {
    label_ += pick(kMarkHeadings, GetLanguage());
    label_ += std::to_string(oldHighscore);
    label_ += "/10 ";
  }
  if (!Scoretext) return;
  if (Scoretext->text() != label_) Scoretext->set_text(label_);
}

}  // namespace kidsums
