// The parents' screen: for the active child, in the display language, the last 14 days as bars
// (answers per day, the part right in green), the kinds of exercise hardest first, the last 8
// mistakes (the last 4 in an upright window), and the mark of today's answers computed from
// the record. Laid out wide for a landscape window and in one column for an upright one, again
// whenever the shape changes.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "progress/answer_record.h"

namespace kidsums::progress {

inline constexpr int kShownDays = 14;
inline constexpr int kShownMistakes = 8;
// An upright window has room for fewer lines under the children and the bars (Arabic's lines
// are the tallest).
inline constexpr int kShownMistakesTall = 4;
inline constexpr int kShownKinds = 6;
inline constexpr int kShownKindsTall = 3;
// Below the texts: the buttons' line (progress/parents_controls.h) and their row.
inline constexpr float kStatusY = 362, kStatusYTall = 594;

// A rect of the wide layout or, in an upright window (gain > 0, MenuLayout::tall_gain), of the
// tall one enlarged by the gain.
eng::UiRect placed(const eng::UiRect& wide, const eng::UiRect& tall, float gain);

// A top-centred rect.
eng::UiRect top(float x, float y, float w, float h);

class ParentsScreen : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(ParentsScreen)
  void start() override;
  void update() override;
  // Shows the record again (after it changed).
  void refresh() { layout(); }

 private:
  void fill_texts(int kinds_shown, int mistakes_shown);
  void layout();

  std::vector<DayCount> days_;
  // Kept by pointer: a bar of a day without answers is hidden, and find() skips hidden ones.
  std::vector<eng::GameObject*> pieces_, answered_, right_, labels_;
  int width_ = 0, height_ = 0;
};

}  // namespace kidsums::progress
