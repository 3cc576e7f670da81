/*
 * Draws a row of the record's children and turns taps, typed text and a held ring into changes of
 * that record. start() makes the objects once; show() then fills them from children_, a copy of
 * the record's list taken afresh each time, and ends in layout(). An action first settles a name
 * being typed, then changes the record, then calls show() and the screen's refresh(), so that both
 * draw the new state. While editing_ is set, draft_ holds the text and update() reads the
 * keyboard; the record gets the draft when typing ends and is kept.
 */
#include "progress/parents_children.h"

#include <cmath>

#include "menu/menu_layout.h"
#include "progress/child_corner.h"
#include "progress/child_name.h"
#include "progress/hold_gate.h"
#include "progress/parents_controls.h"
#include "progress/parents_screen.h"
#include "progress/parents_texts.h"
#include "progress/recorder.h"

namespace kidsums::progress {

namespace {

// Where the row stands in the wide layout (the top of the right column) and the tall one
// (under the title): the first place's centre, the animals' and the names' line, and the place
// of "Remove child" with its ring.
struct RowPlace {
  float first_x, animal_y, name_y;
  eng::UiRect remove;
};
const RowPlace kWide{92, 34, 72, top(200, 110, 280, 52)};
// With kStep 72, four places have their centres at -108, -36, 36 and 108, so a full row is centred
// in the tall layout.
const RowPlace kTall{-108, 96, 134, top(0, 172, 300, 52)};
// An animal is as large as a button must be (progress/parents_controls.cpp).
constexpr float kStep = 72, kAnimal = 52, kNameWidth = 70, kNameHeight = 18;
constexpr int kNameFont = 10, kRemoveFont = 11;
const eng::Color kMarked{1, 0.93f, 0.55f, 0.9f};
const eng::Color kNamed{0.1f, 0.1f, 0.2f, 1}, kUnnamed{0.35f, 0.38f, 0.45f, 1};
// The caret at the end of a name being typed.
constexpr const char* kCaret = "|";

}  // namespace

void ParentsChildren::start() {
  // The mark is made first, so that it lies under the animal it marks.
  mark_ = &engine().create_object("ChildMark");
  mark_->add_image().set_picture("kids/bar");
  mark_->image()->tint = kMarked;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    std::string n = std::to_string(i + 1);
    Slot& s = slots_[i];
    s.animal = &engine().create_object("Child" + n);
    s.animal->add_image();
    eng::Button& tap = s.animal->add_button();
    tap.owner = this;
    tap.visible = false;
    // The index is captured by value, so each button keeps its own slot after the loop has moved
    // on.
    tap.on_click = [this, i] { tap_child(i); };
    s.name = &engine().create_object("Name" + n);
    s.name->add_text().set_font_size(kNameFont);
  }
  add_ = &engine().create_object("AddChild");
  add_->add_text().set_font_size(20);
  add_->text()->set_text("+");
  add_->add_button().owner = this;
  add_->button()->on_click = [this] { add(); };
  ring_ = &engine().create_object("RemoveRing");
  ring_->add_image().set_picture(ring_picture(0));
  // Removing hangs on the ring alone; a tap on the button beside it goes to remove_asked(), which
  // only explains.
  ring_->add<HoldGate>().on_held = [this] { remove(); };
  remove_ = &engine().create_object("RemoveChild");
  remove_->add_text().set_font_size(kRemoveFont);
  remove_->add_button().owner = this;
  remove_->button()->on_click = [this] { remove_asked(); };
  show();
}

void ParentsChildren::update() {
  if (engine().screen_width() != width_ || engine().screen_height() != height_) layout();
  if (!editing_) return;
  const eng::Input& in = engine().input();
  // Escape is looked at before the typed text, so whatever else was typed in the same frame is
  // dropped with the draft.
  if (in.escape_released) return stop_editing(false);
  std::string was = draft_;
  type_into(draft_, in.text);
  // Backspaces are applied after the frame's text, so they can erase characters typed in that same
  // frame.
  for (int i = 0; i < in.backspaces; ++i) erase_last(draft_);
  // The pointer's y is turned over for inside_field(), which counts from the top: in a window 480
  // high, 400 becomes 80.
  eng::Vec2 p{in.pointer.x, static_cast<float>(engine().screen_height()) - in.pointer.y};
  if (in.return_pressed || (in.button_down && !inside_field(p))) return stop_editing(true);
  if (draft_ != was) show();
}

void ParentsChildren::on_destroy() {
  if (!editing_) return;
  // Leaving the screen while typing keeps the name, as a tap elsewhere does; the screen's
  // objects are going, so nothing is shown again.
  engine().set_text_input(false);
  // The record is written directly, because stop_editing() would end in show() and touch the
  // screen's objects.
  AnswerRecord& record = recorder_of(engine()).record();
  record.rename_child(record.active().id, draft_);
}

// The field is the active child's whole tap area, animal and name together, as layout() last
// placed it. A press there goes on with the typing.
bool ParentsChildren::inside_field(eng::Vec2 p) const {
  const Child& active = recorder_of(engine()).record().active();
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].id == active.id)
      return engine().ui_rect(slots_[i].animal->button()->rect).contains(p);
  return false;
}

void ParentsChildren::show() {
  AnswerRecord& record = recorder_of(engine()).record();
  const ParentsTexts& t = parents_texts(GetLanguage());
  // Slot i shows children_[i], and tap_child() reads the same copy, so every change of the record
  // has to be followed by show() before the next tap.
  children_ = record.children();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    bool here = i < children_.size();
    slots_[i].animal->set_active(here);
    slots_[i].name->set_active(here);
    if (!here) continue;
    const Child& c = children_[i];
    bool active = c.id == record.active().id;
    slots_[i].animal->image()->set_picture(animal_picture(c.animal));
    eng::Text* name = slots_[i].name->text();
    std::string shown = c.name;
    // The caret is added to the shown text only; draft_ never holds it, so it cannot get into the
    // saved name.
    if (active && editing_) shown = draft_ + kCaret;
    // An unnamed child shows its animal only; the active one's field says what it is for.
    else if (active && c.name.empty())
      shown = t.name_prompt;
    name->set_text(shown);
    name->color = c.name.empty() && !(active && editing_) ? kUnnamed : kNamed;
  }
  bool room = children_.size() < static_cast<std::size_t>(kMaxChildren);
  add_->set_active(room);
  bool removable = children_.size() > 1;
  ring_->set_active(removable);
  remove_->set_active(removable);
  remove_->text()->set_text(t.remove_child);
  // The places depend on the number of children and on which is active, so new contents always
  // need a new layout.
  layout();
}

void ParentsChildren::layout() {
  width_ = engine().screen_width();
  height_ = engine().screen_height();
  if (width_ <= 0 || height_ <= 0) return;
  float gain = menu::MenuLayout::tall_gain(width_, height_);
  const RowPlace& row = gain > 0 ? kTall : kWide;
  auto at = [gain](float x, float y, float w, float h) {
    eng::UiRect r = top(x, y, w, h);
    return placed(r, r, gain);
  };
  // In the wide layout the least size is 0; in the tall one it is the font size in pixels after
  // both scales, rounded to the nearest.
  auto readable = [this, gain](int font) {
    return gain > 0 ? static_cast<int>(std::lround(font * engine().ui_scale() * gain)) : 0;
  };
  std::int64_t active = recorder_of(engine()).record().active().id;
  // One pass more than there are slots, so that "+" gets a place even after a full row, where it
  // is hidden. The check before slots_[i] keeps that last pass out of the array.
  for (std::size_t i = 0; i <= slots_.size(); ++i) {
    float x = row.first_x + kStep * static_cast<float>(i);
    if (i == children_.size()) {
      // "+" stands where the next child will.
      add_->button()->rect = add_->text()->rect = at(x, row.animal_y, kAnimal, kAnimal);
      add_->text()->min_pixels = readable(20);
    }
    if (i >= children_.size()) continue;
    Slot& s = slots_[i];
    s.animal->image()->rect = at(x, row.animal_y, kAnimal, kAnimal);
    s.name->text()->rect = at(x, row.name_y, kNameWidth, kNameHeight);
    s.name->text()->min_pixels = readable(kNameFont);
    // The child's place, animal and name, is what a finger taps; the active one is marked.
    float top_y = row.animal_y - kAnimal / 2 - 3, bottom_y = row.name_y + kNameHeight / 2 + 2;
    // In the wide layout the spot runs from 34 - 26 - 3 = 5 to 72 + 9 + 2 = 83, so its centre is
    // at 44 and its height is 78. Its width of 70 leaves 2 units between neighbours.
    eng::UiRect spot = at(x, (top_y + bottom_y) / 2, kStep - 2, bottom_y - top_y);
    s.animal->button()->rect = spot;
    if (children_[i].id == active) mark_->image()->rect = spot;
  }
  // The row is already chosen for the window's shape, so the same rect is passed twice and
  // placed() only adds the gain.
  eng::UiRect place = placed(row.remove, row.remove, gain);
  ring_->image()->rect = ring_of(place);
  remove_->button()->rect = remove_->text()->rect = beside_ring(place);
  remove_->text()->min_pixels = readable(kRemoveFont);
}

void ParentsChildren::say(const std::string& text) {
  if (controls) controls->say(text);
}

void ParentsChildren::tap_child(std::size_t slot) {
  if (slot >= children_.size()) return;
  AnswerRecord& record = recorder_of(engine()).record();
  if (children_[slot].id == record.active().id) {
    if (!editing_) edit_name();
    return;
  }
  // The draft belongs to the child still active, so it is saved before set_active(); the other way
  // round it would rename the child just tapped.
  if (editing_) stop_editing(true);
  record.set_active(children_[slot].id);
  show();
  if (screen) screen->refresh();
}

void ParentsChildren::edit_name() {
  draft_ = recorder_of(engine()).record().active().name;
  editing_ = true;
  engine().set_text_input(true);
  show();
}

void ParentsChildren::stop_editing(bool keep) {
  // Cleared before show(), which would otherwise draw the draft and its caret instead of the
  // record's name.
  editing_ = false;
  engine().set_text_input(false);
  AnswerRecord& record = recorder_of(engine()).record();
  if (keep && draft_ != record.active().name) {
    record.rename_child(record.active().id, draft_);
    if (screen) screen->refresh();  // the title names the child
  }
  show();
}

void ParentsChildren::add() {
  // Settled before the new child becomes active, for the same reason as in tap_child().
  if (editing_) stop_editing(true);
  AnswerRecord& record = recorder_of(engine()).record();
  std::optional<Child> child = record.add_child("");
  // Without a new child nothing else happens: the active child stays and no hint is shown.
  if (!child) return;
  record.set_active(child->id);
  show();
  if (screen) screen->refresh();
  say(parents_texts(GetLanguage()).name_hint);
}

void ParentsChildren::remove_asked() {
  say(parents_texts(GetLanguage()).remove_hint);
}

void ParentsChildren::remove() {
  // The draft is dropped, not saved, since the child it names is about to go.
  if (editing_) stop_editing(false);
  AnswerRecord& record = recorder_of(engine()).record();
  if (!record.remove_child(record.active().id)) return;
  show();
  if (screen) screen->refresh();
  say(parents_texts(GetLanguage()).removed);
}

}  // namespace kidsums::progress
