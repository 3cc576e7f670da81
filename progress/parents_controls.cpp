/*
 * Makes the switches and the clear and export buttons, keeps their captions and places, and
 * carries out their taps. start() creates the objects by name from kControls and the other methods
 * find them again by those names, so label(), layout() and say() need start() to have run. A tap
 * changes the shared GameContext or works on the answer record, and the outcome goes through say()
 * to the status line. The ring geometry here also serves the children's row.
 */
#include "progress/parents_controls.h"

#include <exception>

#include "menu/menu_layout.h"
#include "progress/history_file.h"
#include "progress/hold_gate.h"
#include "progress/parents_screen.h"
#include "progress/parents_texts.h"
#include "progress/recorder.h"

namespace kidsums::progress {

namespace {

// A button's object, its place in the wide and the tall layout. At least 52 units high: 1/12
// of the short side of every window shape the game is laid out for (64 px at 1024x768).
struct Control {
  // Also the key for find(): "Clear" and "Export" are looked up by these very words, so a new name
  // has to be changed there too.
  const char* name;
  eng::UiRect wide, tall;
};

// The advertising banner keeps the bottom-left corner (320x50 units) in every scene: in a wide
// window the buttons stand right of it, two rows under the mistakes' column.
constexpr float kHeight = 52, kRow1 = 398, kRow2 = 452, kSwitchWidth = 124, kSwitchStep = 131;
// Two columns centred at -117 and 117, each 226 wide, leave 8 units between them; rows 58 apart
// and 52 high leave 6.
constexpr float kTallWidth = 226, kTallX = 117, kTallRow = 636, kTallStep = 58;

// The first three entries stand in the order of Switch, because a switch's number is used as its
// index here.
const Control kControls[] = {
    {"Voices", top(66, kRow1, kSwitchWidth, kHeight), top(-kTallX, kTallRow, kTallWidth, kHeight)},
    {"Sounds", top(66 + kSwitchStep, kRow1, kSwitchWidth, kHeight),
     top(kTallX, kTallRow, kTallWidth, kHeight)},
    {"Timed", top(66 + 2 * kSwitchStep, kRow1, kSwitchWidth, kHeight),
     top(-kTallX, kTallRow + kTallStep, kTallWidth, kHeight)},
    {"Clear", top(60, kRow2, 260, kHeight), top(kTallX, kTallRow + kTallStep, kTallWidth, kHeight)},
    {"Export", top(293, kRow2, 194, kHeight),
     top(kTallX, kTallRow + 2 * kTallStep, kTallWidth, kHeight)},
};
constexpr Switch kSwitches[] = {Switch::Voices, Switch::Sounds, Switch::Timed};
constexpr const char* kRing = "ClearRing";
// The scene's home button, grown with an upright window as the others are.
constexpr const char* kHome = "Home";
// A centre at 36 and a side of 56 put the button from 8 to 64 units off the window's top-left
// corner, before the gain.
const eng::UiRect kHomeRect{{0, 0}, {36, 36}, {56, 56}};
constexpr const char* kStatus = "Status";
constexpr int kFont = 11;

}  // namespace

// Offsets are centres. For the wide "Clear" place, centre 60 and width 260, the left edge is -70,
// so the 52-unit ring has its centre at -42 and covers -68 to -16.
eng::UiRect ring_of(const eng::UiRect& place) {
  float side = place.size.y;
  return {place.anchor,
          {place.offset.x - place.size.x / 2 + side / 2 + 2, place.offset.y},
          {side, side}};
}

// Takes the ring's side and 4 units off the left and keeps the right edge: the same place becomes
// centre 88 and width 204, from -14 to 190, which leaves 2 units between ring and button.
eng::UiRect beside_ring(const eng::UiRect& place) {
  eng::UiRect r = place;
  float side = place.size.y;
  r.offset.x += side / 2 + 2;
  r.size.x -= side + 4;
  return r;
}

// Returns a reference, so that toggle() writes the context itself and label() reads the same
// field.
bool& switch_field(GameContext& context, Switch which) {
  switch (which) {
    case Switch::Voices:
      return context.voices;
    case Switch::Sounds:
      return context.sounds;
    case Switch::Timed:
      // Leaves the switch for the last return, so the function ends in a return whatever value
      // comes in.
      break;
  }
  return context.timed_in_menu;
}

void ParentsControls::start() {
  for (const Control& c : kControls) {
    eng::GameObject& o = engine().create_object(c.name);
    o.add_text().set_font_size(kFont);
    o.add_button().owner = this;
  }
  for (Switch s : kSwitches)
    engine().find(kControls[static_cast<int>(s)].name)->button()->on_click = [this, s] {
      toggle(s);
    };
  engine().find("Clear")->button()->on_click = [this] { clear_asked(); };
  engine().find("Export")->button()->on_click = [this] { export_history(); };
  eng::GameObject& ring = engine().create_object(kRing);
  ring.add_image().set_picture(ring_picture(0));
  ring.add<HoldGate>().on_held = [this] { clear(); };
  eng::GameObject& status = engine().create_object(kStatus);
  status.add_text().set_font_size(10);
  // These two come last because they use the objects found by name, the ring and the status line
  // among them, without checking for null.
  label();
  layout();
}

void ParentsControls::update() {
  if (engine().screen_width() != width_ || engine().screen_height() != height_) layout();
}

void ParentsControls::label() {
  const ParentsTexts& t = parents_texts(GetLanguage());
  GameContext& context = GameContext::of(engine());
  const char* names[] = {t.voices, t.sounds, t.timed};
  for (Switch s : kSwitches)
    engine()
        .find(kControls[static_cast<int>(s)].name)
        ->text()
        ->set_text(std::string(names[static_cast<int>(s)]) + ": " +
                   (switch_field(context, s) ? t.on : t.off));
  engine().find("Clear")->text()->set_text(t.clear);
  engine().find("Export")->text()->set_text(t.export_button);
}

void ParentsControls::layout() {
  width_ = engine().screen_width();
  height_ = engine().screen_height();
  if (width_ <= 0 || height_ <= 0) return;
  float gain = menu::MenuLayout::tall_gain(width_, height_);
  // Adding 0.5 before the cast rounds to the nearest pixel: at a scale of 1 and a gain of 1.5,
  // 16.5 becomes 17.
  int min_pixels = gain > 0 ? static_cast<int>(kFont * engine().ui_scale() * gain + 0.5f) : 0;
  for (const Control& c : kControls) {
    eng::GameObject* o = engine().find(c.name);
    eng::UiRect r = placed(c.wide, c.tall, gain);
    if (std::string(c.name) == "Clear") {
      engine().find(kRing)->image()->rect = ring_of(r);
      r = beside_ring(r);
    }
    o->button()->rect = r;
    o->text()->rect = r;
    o->text()->min_pixels = min_pixels;
  }
  // The home button is not made in start(), so it may be absent, and its parts are checked as
  // well.
  if (eng::GameObject* home = engine().find(kHome)) {
    eng::UiRect r = placed(kHomeRect, kHomeRect, gain);
    if (home->button()) home->button()->rect = r;
    if (home->image()) home->image()->rect = r;
  }
  eng::GameObject* status = engine().find(kStatus);
  status->text()->rect = placed(top(200, kStatusY, 380, 20), top(0, kStatusYTall, 460, 20), gain);
  status->text()->min_pixels =
      gain > 0 ? static_cast<int>(10 * engine().ui_scale() * gain + 0.5f) : 0;
}

void ParentsControls::say(const std::string& text) {
  engine().find(kStatus)->text()->set_text(text);
}

void ParentsControls::toggle(Switch which) {
  GameContext& context = GameContext::of(engine());
  bool& on = switch_field(context, which);
  on = !on;  // the game follows at once, written or not
  label();
  // Without a way to save, the switch still works for the running game and the status line is left
  // as it was.
  if (!context.save_settings) return;
  try {
    context.save_settings(context);
    // An empty line wipes an earlier message, such as a failed save, once a save has succeeded.
    say("");
  } catch (const std::exception& e) {
    engine().log(e.what());
    say(parents_texts(GetLanguage()).not_saved);
  }
}

void ParentsControls::clear_asked() {
  say(parents_texts(GetLanguage()).clear_hint);
}

void ParentsControls::clear() {
  AnswerRecord& record = recorder_of(engine()).record();
  record.clear_history(record.active().id);
  if (screen) screen->refresh();
  say(parents_texts(GetLanguage()).cleared);
}

void ParentsControls::export_history() {
  const ParentsTexts& t = parents_texts(GetLanguage());
  const std::filesystem::path& folder = GameContext::of(engine()).data_folder;
  // Checked before anything is written; a failure later on arrives as an exception, is logged with
  // its cause and shown as a plain message.
  if (folder.empty()) {
    say(t.no_folder);
    return;
  }
  try {
    std::filesystem::path file =
        export_dated(recorder_of(engine()).record(), folder, stamp_now(engine()).day);
    say(fill(t.exported, {{'f', file.string()}}));
  } catch (const std::exception& e) {
    engine().log(std::string("cannot export the history: ") + e.what());
    say(t.export_failed);
  }
}

}  // namespace kidsums::progress
