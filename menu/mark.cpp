#include "menu/mark.h"

#include <string>

#include "state/DisplayLanguage.h"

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

void Ba::Start() {
  oldHighscore = engine().prefs().GetInt(kMarkKey);
  engine().Log(std::to_string(oldHighscore));
}

void Ba::Update() {
  std::string shown;
  if (oldHighscore != 0)
    shown = std::string(pick(kMarkHeadings, GetLanguage())) + std::to_string(oldHighscore) + "/10 ";
  if (!Scoretext) return;
  // Rebuilt in every frame (the device language may change), written only when it differs so
  // that an unchanged label is not reported again and again.
  if (Scoretext->text() != shown) Scoretext->set_text(shown);
}
