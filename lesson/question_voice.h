// The question of a lesson read aloud: the clips that say it in a language, and the behaviour
// that speaks them, joined as one voice, after the lesson's prompt and again whenever the
// child taps the speaker button on the board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/engine.h"
#include "state/display_language.h"

namespace kidsums {

namespace lesson {

// Every number a question or an answer card can show in any class has a clip, up to this
// one: the largest class-3 dividend, 12 x 9.
inline constexpr int kHighestSpokenNumber = 108;

// A question as the lesson poses it: the variant, the class level (1 to 3), the kind (ds)
// and the text shown (prim).
struct SpokenQuestion {
  const LessonVariant* variant = nullptr;
  int class_level = 0;
  std::int32_t ds = 0;
  std::string prim;
};

// The clips that read the question in lang, in its order: arithmetic from the text shown
// (numbers, signs, the unknown x, the gap ".." of a row of numbers, the opening words of a
// comparison or a missing number), a word problem as the one clip of its bank row (in the
// bank's language). Empty when there is no question, or its text holds something that has no
// clip. Clips are named q/<code>/<word>: the number 7 is q/en/7, "+" q/en/plus.
std::vector<std::string> question_clips(DisplayLanguage lang, const SpokenQuestion& q,
                                        const Banks& banks);

}  // namespace lesson

// The speaker button of a lesson, on its own object made after the lesson camera: reads the
// enabled lesson variant's question aloud once the variant's voice prompt has ended, and
// again, from the start, when the button is tapped. Nothing is said, and the button is
// hidden, when the voices are switched off or the question cannot be read. An answer ends
// the reading. The button stands on the board's top-right corner in every window shape.
class QuestionVoice : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(QuestionVoice)
  void start() override;
  void update() override;
  // The speaker button.
  void say();

 private:
  void place_speaker();

  std::vector<std::string> clips_;
  int said_ = 0;  // times the question was started; a pending start after the prompt checks it
  int width_ = 0, height_ = 0;  // the screen the button was last placed for
  std::int32_t answers_ = 0;    // answers given when last looked
};

}  // namespace kidsums
