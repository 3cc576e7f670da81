/*
 * Shows the active child's answers as titles, lists and a bar chart. start() makes the objects and
 * keeps them by pointer; after that all drawing goes through layout(), which picks the wide or the
 * tall arrangement, has fill_texts() read the record into the texts and days_, and then sizes the
 * bars from days_. A new window size reaches it through update(), a changed record through
 * refresh(). The rect helpers top() and placed() are shared with the other parts of the parents'
 * screen.
 */
#include "progress/parents_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lesson/generators.h"
#include "menu/menu_layout.h"
#include "progress/parents_texts.h"
#include "progress/recorder.h"

namespace kidsums::progress {

namespace {

// A piece of the screen: its object, its place in the wide (800x480) and in the tall
// (480x800) layout, as top-centred rectangles, and its font size.
struct Piece {
  const char* name;
  eng::UiRect wide, tall;
  int font;
  eng::Align align;
};

// start() fills pieces_ in this order and layout() pairs the two by index, so nothing else may be
// put into pieces_.
const Piece kPieces[] = {
    {"Title", top(-160, 26, 300, 36), top(0, 40, 360, 36), 22, eng::Align::Center},
    {"Today", top(-200, 62, 380, 26), top(0, 220, 440, 26), 17, eng::Align::Left},
    {"DaysTitle", top(-200, 92, 380, 22), top(0, 244, 440, 22), 12, eng::Align::Left},
    {"KindsTitle", top(-200, 272, 380, 22), top(0, 386, 440, 22), 14, eng::Align::Left},
    {"Kinds", top(-200, 351, 380, 134), top(0, 431, 440, 66), 10, eng::Align::Left},
    {"MistakesTitle", top(200, 152, 380, 22), top(0, 478, 440, 22), 14, eng::Align::Left},
    {"Mistakes", top(200, 258, 380, 184), top(0, 536, 440, 88), 10, eng::Align::Left},
};

// Where the bars stand: their base line, their greatest height and the span they share.
struct BarArea {
  // In units of the layout, with y growing downwards: the wide bars stand on 232 and the tallest
  // reaches up to 112.
  float left, right, base, height;
};
constexpr std::size_t kQuestionChars = 24;
constexpr BarArea kWideBars{-380, -20, 232, 120};
constexpr BarArea kTallBars{-210, 210, 350, 80};

const eng::Color kAnswered{0.55f, 0.72f, 0.95f, 1};
const eng::Color kRight{0.25f, 0.7f, 0.35f, 1};

// A question on one line without the blanks at its ends, cut after max_chars characters (not
// bytes: UTF-8) with an ellipsis. A question ends in a blank where the answer goes ("2 + 3 = "):
// in a right-to-left line it would stand on the far side of the question, away from the rest.
std::string shortened(std::string text, std::size_t max_chars) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  // A text of blanks only gives npos here, which erases it whole; the next line then works on an
  // empty string without harm.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    // The cut falls on the first byte of the character that is too many, so none is split: with a
    // limit of 3, "12345" becomes "123…", while "123" stays whole.
    if (++chars > max_chars) return text.substr(0, i) + "…";
  }
  return text;
}

// A card's value as the card shows it: a sign exercise's cards are the three signs.
std::string card_text(int kind, int value) {
  if (kind != lesson::kInsertSign) return std::to_string(value);
  return value == lesson::kSignEqual ? "=" : value == lesson::kSignLess ? "<" : ">";
}

std::string decimal(double v) {
  char b[32];
  // One decimal, so 2.34 gives "2.3". A number too long for the buffer is cut short, not written
  // past its end.
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

}  // namespace

// x is counted from the middle of the window and y from its top, both to the rect's centre: x -160
// with width 300 covers -310 to -10.
eng::UiRect top(float x, float y, float w, float h) {
  return {{0.5f, 0}, {x, y}, {w, h}};
}

// The anchor is a fraction of the window and stays as it is. With a gain of 1.25 the tall title, y
// 40 and 360 by 36, moves to y 50 and becomes 450 by 45.
eng::UiRect placed(const eng::UiRect& wide, const eng::UiRect& tall, float gain) {
  if (gain <= 0) return wide;
  return {tall.anchor,
          {tall.offset.x * gain, tall.offset.y * gain},
          {tall.size.x * gain, tall.size.y * gain}};
}

void ParentsScreen::start() {
  for (const Piece& p : kPieces) {
    eng::GameObject& o = engine().create_object(p.name);
    eng::Text& t = o.add_text();
    t.set_font_size(p.font);
    t.align = p.align;
    t.bold = p.font >= 14;
    pieces_.push_back(&o);
  }
  for (int i = 0; i < kShownDays; ++i) {
    std::string n = std::to_string(i);
    // The bar of all answers is made before the bar of right ones, so the green one lies over it.
    for (auto [part, list] : {std::pair{"Answered", &answered_}, std::pair{"Right", &right_}}) {
      eng::GameObject& bar = engine().create_object(part + n);
      bar.add_image().set_picture("kids/bar");
      list->push_back(&bar);
    }
    eng::GameObject& label = engine().create_object("Day" + n);
    label.add_text().set_font_size(9);
    labels_.push_back(&label);
  }
  layout();
}

void ParentsScreen::update() {
  if (engine().screen_width() != width_ || engine().screen_height() != height_) layout();
}

// The counts come from layout(), since the window's shape decides how many lines fit; the record
// is read again at each call.
void ParentsScreen::fill_texts(int kinds_shown, int mistakes_shown) {
  AnswerRecord& record = recorder_of(engine()).record();
  const ParentsTexts& t = parents_texts(GetLanguage());
  std::int64_t child = record.active().id;
  days_ = record.days(child, stamp_now(engine()).day, kShownDays);
  auto set = [this](const char* name, const std::string& text) {
    if (eng::GameObject* o = engine().find(name)) o->text()->set_text(text);
  };
  const std::string& name = record.active().name;
  set("Title", name.empty() ? t.title : std::string(t.title) + ": " + name);
  // The last entry is taken as today, so days() has to end with it even when nothing was answered.
  // The mark divides whole numbers and rounds down: 19 right of 20 give 9, and 10 needs every
  // answer right.
  const DayCount& today = days_.back();
  set("Today", today.answers
                   ? fill(t.today, {{'m', std::to_string(today.right * 10 / today.answers)}})
                   : t.none_today);
  set("DaysTitle", t.days);
  set("KindsTitle", t.kinds);
  set("MistakesTitle", t.mistakes);

  std::string kinds;
  std::vector<KindCount> all = record.kinds(child);
  for (std::size_t i = 0; i < all.size() && i < static_cast<std::size_t>(kinds_shown); ++i) {
    const KindCount& k = all[i];
    // Half the divisor is added to round the percentage: 2 right of 3 give (200 + 1) / 3 = 67. A
    // kind without answers must not be in the list, as it would divide by zero.
    kinds += (i ? "\n" : "") +
             fill(t.kind_row, {{'k', kind_name(t, k.klass, k.kind)},
                               {'c', std::to_string(k.klass)},
                               {'n', std::to_string(k.answers)},
                               {'p', std::to_string((k.right * 100 + k.answers / 2) / k.answers)},
                               {'s', decimal(k.median_seconds)}});
  }
  set("Kinds", all.empty() ? t.none_yet : kinds);

  std::string mistakes;
  for (const Mistake& m : record.mistakes(child, mistakes_shown))
    mistakes += (mistakes.empty() ? "" : "\n") +
                fill(t.mistake_row, {{'q', shortened(m.question, kQuestionChars)},
                                     {'g', card_text(m.kind, m.given)},
                                     {'r', card_text(m.kind, m.right_value)}});
  set("Mistakes", mistakes.empty() ? t.none_yet : mistakes);
  // Each label needs a day at its index, and the day's text needs at least eight characters before
  // the part shown, or substr() throws.
  for (std::size_t i = 0; i < labels_.size(); ++i)
    labels_[i]->text()->set_text(days_[i].day.substr(8));  // the day of the month
}

void ParentsScreen::layout() {
  width_ = engine().screen_width();
  height_ = engine().screen_height();
  if (width_ <= 0 || height_ <= 0) return;
  // As the menu does: an upright window gets the tall layout, enlarged by its gain.
  float gain = menu::MenuLayout::tall_gain(width_, height_);
  // Comes before the bars, because it also fills days_, from which their heights are taken.
  fill_texts(gain > 0 ? kShownKindsTall : kShownKinds,
             gain > 0 ? kShownMistakesTall : kShownMistakes);
  auto scaled = [gain](eng::UiRect r) { return placed(r, r, gain); };
  float scale = engine().ui_scale();
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = kPieces[i];
    eng::GameObject* o = pieces_[i];
    o->text()->rect = placed(p.wide, p.tall, gain);
    o->text()->min_pixels = gain > 0 ? static_cast<int>(std::lround(p.font * scale * gain)) : 0;
  }
  const BarArea& area = gain > 0 ? kTallBars : kWideBars;
  // Starts at 1, so that a span without answers does not divide by zero below.
  int most = 1;
  for (const DayCount& d : days_) most = std::max(most, d.answers);
  float slot = (area.right - area.left) / kShownDays;
  for (std::size_t i = 0; i < days_.size() && i < labels_.size(); ++i) {
    const DayCount& d = days_[i];
    // The middle of the day's slot: in the tall layout slots are 420 / 14 = 30 wide, so the first
    // bar is centred at -195 and the last at 195.
    float x = area.left + slot * (static_cast<float>(i) + 0.5f);
    auto bar = [&](eng::GameObject* o, int count, eng::Color tint) {
      float h = area.height * static_cast<float>(count) / static_cast<float>(most);
      o->set_active(count > 0);
      o->image()->rect = scaled(top(x, area.base - h / 2, slot * 0.7f, h));
      o->image()->tint = tint;
    };
    bar(answered_[i], d.answers, kAnswered);
    bar(right_[i], d.right, kRight);
    labels_[i]->text()->rect = scaled(top(x, area.base + 10, slot, 16));
    labels_[i]->text()->min_pixels = gain > 0 ? static_cast<int>(std::lround(9 * scale * gain)) : 0;
  }
}

}  // namespace kidsums::progress
