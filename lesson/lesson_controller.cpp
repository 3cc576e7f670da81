/*
 * Runs one lesson exercise from creation to teardown. awake generates the question and answer, and
 * start turns that answer into three shuffled card values, lays out the cards, plays the prompt
 * and shows the question, so awake has to come first. The variant's flags decide whether the
 * question goes to a scene label or is drawn by on_gui, and which preferences are written.
 * show_answered later swaps in the completed text. The free functions at the end find the right
 * controller among an object's behaviours.
 */
#include "lesson/lesson_controller.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "lesson/completed_question.h"
#include "lesson/word_banks.h"
#include "lesson/z_ras.h"
#include "state/game_manager.h"

namespace kidsums {

namespace {

// The same text as lesson::kBoardName, by which corner_button finds the board; both have to name
// the same object.
constexpr const char* kBoard = "0_9175c_99c9df4b_orig";

// Animal identifier, counted name, voice path.
const std::array<std::array<std::string, 3>, 8> kAnimalsRussian = {{
    {"utka", "уточек", "zso/s_u"},
    {"dog", "собачек", "zso/s_so"},
    {"cat", "кошечек", "zso/s_ko"},
    {"fish1", "рыбок", "zso/s_rib"},
    {"lis", "лисят", "zso/s_lis"},
    {"zai", "зайцев", "zso/s_za"},
    {"obe", "обезьян", "zso/s_"},
    {"bel", "белочек", "zso/s_b"},
}};
// Every other language: four rows, two columns.
const std::array<std::array<std::string, 3>, 8> kAnimalsShort = {{
    {"utka", "ducks", ""},
    {"dog", "dogs", ""},
    {"cat", "cats", ""},
    {"fish1", "fishs", ""},
}};

// The integer nearest to k, a half going to the even neighbour.
int nearest_even(float k) {
  // Taking the floor first keeps frac in 0 to 1 for negative k too. An exact half moves up only
  // from an odd n: 1.5 gives 2, and 2.5 also gives 2.
  float f = std::floor(k);
  float frac = k - f;
  int n = static_cast<int>(f);
  if (frac > 0.5f || (frac == 0.5f && n % 2 != 0)) ++n;
  return n;
}

}  // namespace

std::int32_t LessonController::draw(float lo, float hi) {
  return lesson::draw(engine().random(), lo, hi);
}

void LessonController::take(const lesson::Exercise& e, int class_level) {
  ds = e.ds;
  ot = e.ot;
  prim = e.prim;
  if (e.ds == lesson::kBankProblem && class_level >= 2) {
    // Has to pick the same bank as the generator, which uses Russian for GUI variants; otherwise
    // lis would not match the question. The whole bank is copied, not just the drawn row.
    const lesson::Bank& bank = lesson::banks_of(engine()).of(
        class_level, variant_->gui ? DisplayLanguage::Russian : variant_->language);
    lis.clear();
    lis.reserve(bank.size());
    for (const lesson::BankRow& row : bank) lis.push_back({row.text, row.answer_text});
  }
}

void LessonController::Gener_pr() {
  take(lesson::generate_class1(*variant_, engine().random()), 1);
}
void LessonController::Gener_pr2() {
  take(lesson::generate_class2(*variant_, lesson::banks_of(engine()), engine().random()), 2);
}
void LessonController::Gener_pr3() {
  take(lesson::generate_class3(*variant_, lesson::banks_of(engine()), engine().random()), 3);
}

void LessonController::awake() {
  names_an = GetLanguage() == DisplayLanguage::Russian ? kAnimalsRussian : kAnimalsShort;
  // Drawn before the exercise from the same random source, so moving this line would change which
  // exercise follows.
  num_animal = draw(0.f, 7.9f);
  num_chis = num_animal;
  a = GameManager::Instance().GetType();
  switch (a) {
    case 1:
      Gener_pr();
      break;
    case 2:
      Gener_pr2();
      break;
    case 3:
      Gener_pr3();
      break;
    default:
      break;  // no class chosen: the record keeps its initial values
  }
  // Replaces the animal row set above: from here on num_chis is the answer, or a sign code from -1
  // to -3 for a sign question. With no class chosen it becomes 0.
  num_chis = ot;
  // Set before start calls BoardLayout::place, which measures from this height: with y = 1.5 and
  // the lowest edge at -1.6, the board may grow to 2 * 3.1 = 6.2 units high.
  if (eng::GameObject* board = engine().find(kBoard))
    board->set_position({0, 1.5f, -0.1f});
  else
    engine().report_missing(eng::ResourceKind::Object, kBoard);
}

void LessonController::make_answer_values() {
  // Sign codes are the card values themselves here, so the numeric draws below are skipped.
  if (ds == lesson::kInsertSign) {
    // The right sign first, then the other two.
    switch (ot) {
      case lesson::kSignEqual:
        slots = {-1, -3, -2};
        break;
      case lesson::kSignLess:
        slots = {-2, -1, -3};
        break;
      default:
        slots = {-3, -2, -1};
        break;
    }
    return;
  }
  // The right value goes first because start expects it in slot 0 when it shuffles.
  slots[0] = num_chis;
  // The two wrong values are not compared with each other and may be equal.
  do temp = draw(2.f, 10.f);
  while (temp == num_chis);
  slots[1] = temp;
  // The upper bound for the second wrong value depends on the class. It has to leave some value
  // from 2 up that differs from the answer, or the loop below would not end.
  std::int32_t hi = 10;
  if (a == 2) hi = variant_->wrong_hi_class2;
  if (a == 3) hi = variant_->wrong_hi_class3;
  do temp = draw(2.f, static_cast<float>(hi));
  while (temp == num_chis);
  slots[2] = temp;
}

void LessonController::lay_out_cards() {
  // The card for answer value v is made from the template "kards/kard<v>" and named "Ka<v>";
  // a missing template leaves its slot empty.
  for (std::int32_t v : slots) {
    // Advances before placing, so from the -5 set in start the cards stand at x = -2, 1 and 4. It
    // also advances past a missing template, so the other cards keep their places.
    posx += 3;
    std::string value = std::to_string(v);
    if (eng::GameObject* card = engine().instantiate("kards/kard" + value, {posx, posy, 0}))
      card->set_name("Ka" + value);
  }
}

void LessonController::start() {
  // GUI variants skip this block, so text stays null for them and the mark is not read.
  if (!variant_->gui) {
    highsc = GameManager::Instance().GetBa();
    text = gtext ? gtext->text() : nullptr;
    if (!text) engine().report_missing(eng::ResourceKind::Object, "question label (gtext)");
    if (variant_->writes_hig) {
      engine().prefs().set_int("hig", highsc);
      engine().prefs().save();
    }
  }
  posx = -5;
  posy = -3;
  make_answer_values();
  if (!variant_->gui) {
    num_lin = num_chis < 6 ? 1 : 2;
    shagx = num_chis < 6 ? 10.f / static_cast<float>(num_chis - 1) : 2.5f;
  }
  // The right answer moves from slot 0 into slot rr.
  rr = variant_->gui ? draw(0.f, 2.f) : draw(0.f, 2.4f);
  // A swap, so no value is lost: {7, 4, 9} with rr = 2 becomes {9, 4, 7}.
  temp = slots[0];
  slots[0] = slots[static_cast<std::size_t>(rr)];
  slots[static_cast<std::size_t>(rr)] = temp;
  // Has to follow the swap, or the right card would always stand leftmost.
  lay_out_cards();
  engine().play_clip_at_point(variant_->prompt, {0, 0, 0});
  if (!variant_->gui && text) {
    bool small =
        ds == lesson::kMissingNumber || ds == lesson::kInsertSign || ds == lesson::kBankProblem;
    // These kinds carry longer text than a bare sum, so they get the small size to fit on the
    // board.
    text->set_font_size(small ? 17 : 70);
    text->set_text(prim);
  }
  board_layout_.place(engine(), kBoard, variant_->gui ? nullptr : text, board_reach);
}

void LessonController::update() {
  // Cheap to call every frame, since place returns at once while the window size is unchanged.
  board_layout_.place(engine(), kBoard, variant_->gui ? nullptr : text, board_reach);
  if (engine().platform_name() == "Android" && engine().input().get_key_up(eng::Key::Escape))
    engine().quit();
}

void LessonController::on_gui() {
  if (!variant_->gui) return;
  eng::GUISkin* skin = mySkin;
  if (!skin) {
    // on_gui runs repeatedly, so the flag limits the report to once per controller.
    if (!skin_reported_) engine().report_missing(eng::ResourceKind::Object, "mySkin");
    skin_reported_ = true;
    skin = &engine().skin("lesson");
  }
  eng::Gui& gui = engine().gui();
  gui.set_skin(skin);
  eng::GUIStyle& style = skin->get_style("label");
  float k = z_ras::koff;
  const std::string& shown = answered_ ? answered_text_ : prim;
  if (GetLanguage() == DisplayLanguage::Russian) {
    k = std::max(k, 1.f);
    // The font grows in whole steps while the boxes follow k itself: at k = 1.5 the size is 140 in
    // a box 150 high.
    int n = nearest_even(k);
    float cx = static_cast<float>(engine().screen_width() / 2);
    float cy = static_cast<float>(engine().screen_height() / 2);
    if (ds == lesson::kBankProblem) {
      style.font_size = 16 * n;
      // The group starts 200 * k left of the middle and is 500 * k wide, so it reaches further
      // right than left. The label inside is placed relative to the group's corner.
      gui.begin_group({cx - 200 * k, cy - 110 * k, 500 * k, 120 * k});
      gui.label({50, 0, 300 * k, 120 * k}, " " + shown, style);
      gui.end_group();
    } else {
      gui.begin_group({cx - 200 * k, cy - 100 * k, 500 * k, 100 * k});
      style.font_size = 70 * n;
      gui.label({0, 0, 500 * k, 100 * k}, " " + shown, style);
      gui.end_group();
    }
  } else {
    // num_animal is a public signed field; clamping before the cast stops a negative value from
    // becoming a huge index.
    std::size_t row = static_cast<std::size_t>(std::clamp(num_animal, 0, 7));
    gui.label({250, 50, 200, 30}, "How many " + names_an[row][1] + "?", style);
    gui.label({550, 50, 200, 30}, " " + std::to_string(num_chis), style);
  }
}

void LessonController::show_answered() {
  // Every card handles the same tap: the label is set once.
  if (answered_) return;
  answered_ = true;
  answered_text_ = lesson::completed_question(prim, ds, ot);
  // GUI variants need nothing more, as on_gui picks the completed text once the flag is set. prim
  // itself stays unchanged.
  if (!variant_->gui && text) text->set_text(answered_text_);
}

void LessonController::on_destroy() {
  if (!variant_->writes_highscore) return;
  // Writes the mark as start read it, so points gained since then are not included.
  engine().prefs().set_int("highscore", highsc);
  engine().prefs().save();
}

namespace {

// The behaviour of exactly type T on the object (no base or derived class matches).
template <class T>
LessonController* exact(const eng::GameObject& object) {
  for (const auto& b : object.behaviours()) {
    const eng::Behaviour& behaviour = *b;
    // typeid on a reference gives the object's real type, which makes the static_cast below valid.
    if (typeid(behaviour) == typeid(T)) return static_cast<T*>(b.get());
  }
  return nullptr;
}

}  // namespace

// NewPref1 and NewPref2 belong to no language here, so an object carrying only those gives null.
LessonController* lesson_variant_for(const eng::GameObject& object, DisplayLanguage lang) {
  switch (lang) {
    case DisplayLanguage::Russian:
      return exact<NewPref>(object);
    case DisplayLanguage::German:
      return exact<NewPref4>(object);
    case DisplayLanguage::French:
      return exact<NewPref5>(object);
    case DisplayLanguage::Korean:
      return exact<NewPref6>(object);
    case DisplayLanguage::Japanese:
      return exact<NewPref7>(object);
    case DisplayLanguage::Portuguese:
      return exact<NewPref8>(object);
    case DisplayLanguage::Italian:
      return exact<NewPref9>(object);
    case DisplayLanguage::Arabic:
      return exact<NewPref10>(object);
    case DisplayLanguage::ChineseSimplified:
      return exact<NewPref11>(object);
    case DisplayLanguage::English:
      return exact<NewPref3>(object);
  }
  return nullptr;
}

LessonController* enabled_lesson_controller(const eng::GameObject& object) {
  for (const auto& b : object.behaviours())
    if (auto* c = dynamic_cast<LessonController*>(b.get()); c && c->enabled()) return c;
  return nullptr;
}

}  // namespace kidsums
