#include "lesson/question_voice.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "lesson/board_layout.h"
#include "lesson/generators.h"
#include "lesson/lesson_controller.h"
#include "state/game_context.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace kidsums {

namespace lesson {

namespace {

std::string clip(DisplayLanguage lang, const std::string& word) {
  return std::string("q/") + code(lang) + "/" + word;
}

bool starts_with(std::string_view text, std::string_view start) {
  return !start.empty() && text.substr(0, start.size()) == start;
}

// Reads arithmetic as it stands: numbers, + - * / =, x the unknown; ".." becomes the word
// gap (none: not read). "=" asks ("equals what?") when nothing follows it. False on anything
// else.
bool read_arithmetic(std::string_view text, DisplayLanguage lang, const char* gap,
                     std::vector<std::string>& out) {
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      int n = 0;
      for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > kHighestSpokenNumber) return false;
      }
      out.push_back(clip(lang, std::to_string(n)));
      continue;
    }
    if (text.substr(i, 2) == "..") {
      if (!gap) return false;
      out.push_back(clip(lang, gap));
      i += 2;
      continue;
    }
    ++i;
    switch (c) {
      case ' ':
      case ',':
        break;
      case '+':
        out.push_back(clip(lang, "plus"));
        break;
      case '-':
        out.push_back(clip(lang, "minus"));
        break;
      case '*':
        out.push_back(clip(lang, "times"));
        break;
      case '/':
        out.push_back(clip(lang, "divided"));
        break;
      case 'x':
        out.push_back(clip(lang, "what"));
        break;
      case '=':
        out.push_back(clip(
            lang, text.find_first_not_of(' ', i) == std::string_view::npos ? "ask" : "equals"));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> question_clips(DisplayLanguage lang, const SpokenQuestion& q,
                                        const Banks& banks) {
  std::vector<std::string> clips;
  if (!q.variant || q.prim.empty()) return clips;
  if (q.ds == kBankProblem && (q.class_level == 2 || q.class_level == 3)) {
    // A word problem is the text of its bank row, in the bank's language.
    DisplayLanguage bank_lang = q.variant->gui ? DisplayLanguage::Russian : q.variant->language;
    const Bank& bank = banks.of(q.class_level, bank_lang);
    for (std::size_t row = 0; row < bank.size(); ++row)
      if (bank[row].text == q.prim) {
        clips.push_back(
            clip(bank_lang, "bank" + std::to_string(q.class_level) + "_" + std::to_string(row)));
        break;
      }
    return clips;
  }
  std::string_view text = q.prim;
  bool ok = false;
  if (starts_with(text, q.variant->sign_text)) {
    // "7 .. 2": seven and two, which sign goes between them?
    ok = read_arithmetic(text.substr(std::string_view(q.variant->sign_text).size()), lang, "and",
                         clips);
    clips.push_back(clip(lang, "sign"));
  } else if (starts_with(text, q.variant->missing_text)) {
    // "0, 1, .., 3": which number is missing? zero, one, what, three.
    clips.push_back(clip(lang, "missing"));
    ok = read_arithmetic(text.substr(std::string_view(q.variant->missing_text).size()), lang,
                         "what", clips);
  } else {
    ok = read_arithmetic(text, lang, nullptr, clips);
  }
  if (!ok) clips.clear();
  return clips;
}

}  // namespace lesson

namespace {

// Answers given so far in this run (every card counts every tap).
std::int32_t answers_given() {
  const GameManager* manager = GameManager::existing();
  return manager ? manager->B1 : 0;
}

// The speaker button's side in pixels of the 480-high layout: larger than the home button,
// for a small finger; and never less than this share of the screen's shorter side, where a
// narrow window draws the layout smaller.
constexpr float kSpeakerSize = 72;
constexpr float kSpeakerShare = 0.12f;

}  // namespace

void QuestionVoice::start() {
  eng::GameObject* cam = engine().find(kMainCamera);
  LessonController* lesson = cam ? enabled_lesson_controller(*cam) : nullptr;
  // A GUI variant shows its question only in Russian; otherwise it shows something else.
  bool shown = lesson && (!lesson->variant().gui || GetLanguage() == DisplayLanguage::Russian);
  if (shown && GameContext::of(engine()).voices)
    clips_ = lesson::question_clips(GetLanguage(),
                                    {&lesson->variant(), lesson->a, lesson->ds, lesson->prim},
                                    lesson::banks_of(engine()));
  if (clips_.empty()) {
    game_object().set_active(false);
    return;
  }
  place_speaker();
  answers_ = answers_given();
  // After the prompt, unless the child has asked for the question already.
  int turn = said_;
  start_routine(engine().clip_seconds(lesson->variant().prompt), eng::Clock::Real, [this, turn] {
    if (said_ == turn) say();
  });
}

void QuestionVoice::update() {
  if (clips_.empty()) return;
  place_speaker();
  // An answer ends the reading, so that its voice is heard alone.
  if (std::int32_t given = answers_given(); given != answers_) {
    answers_ = given;
    engine().stop_clip_sequence();
  }
}

void QuestionVoice::say() {
  ++said_;
  engine().play_clip_sequence(clips_, {0, 0, 0});
}

void QuestionVoice::place_speaker() {
  if (engine().screen_width() == width_ && engine().screen_height() == height_) return;
  float shorter = static_cast<float>(std::min(engine().screen_width(), engine().screen_height()));
  float side = std::max(kSpeakerSize, kSpeakerShare * shorter / engine().ui_scale());
  std::optional<eng::UiRect> rect = lesson::corner_button(engine(), side);
  if (!rect) return;
  width_ = engine().screen_width();
  height_ = engine().screen_height();
  if (eng::Button* button = game_object().button()) button->rect = *rect;
  if (eng::Image* image = game_object().image()) image->rect = *rect;
}

}  // namespace kidsums
