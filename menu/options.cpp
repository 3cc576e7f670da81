#include "menu/options.h"

#include "state/game_manager.h"

namespace kidsums {

bool LabelledControl::show_label(const char* label) {
  text = gtext ? gtext->text() : nullptr;
  if (!text) {
    engine().report_missing(eng::ResourceKind::Object,
                            gtext ? gtext->name() + " (text)" : std::string(type()) + ".gtext");
    return false;
  }
  text->set_text(label);
  return true;
}

void ClassButton::Fun() {
  GameManager::Instance().SetType(level_);
}

void ClassButton::update() {
  // The tint is drawn, never traced: the chosen class shows until another is chosen.
  static constexpr eng::Color kChosen{1, 0.84f, 0.35f, 1}, kPlain{1, 1, 1, 1};
  if (eng::Image* image = game_object().image())
    image->tint = GameManager::Instance().GetType() == level_ ? kChosen : kPlain;
}

// Italian shows the German class labels; French and Portuguese share one text.
static const PerLanguage<const char*> kButton1Labels = {
    "1 класс",        // Russian
    "1 klasse",       // German
    "1 klasse",       // Italian
    "1 الدرجة",       // Arabic
    "1类",            // ChineseSimplified
    "1 classe",       // French
    "1 classe",       // Portuguese
    "1 학교 수업",    // Korean
    "1学校のクラス",  // Japanese
    "1 class",        // English
};

Button1::Button1() : ClassButton(1, kButton1Labels) {}

void Button1::start() {
  ClassButton::start();
  GameManager& gm = GameManager::Instance();
  gm.SetType(1);
  gm.SetB();
}

static const PerLanguage<const char*> kButton2Labels = {
    "2 класс",        // Russian
    "2 klasse",       // German
    "2 klasse",       // Italian
    "2 الطبقة",       // Arabic
    "第2类",          // ChineseSimplified
    "2 classe",       // French
    "2 classe",       // Portuguese
    "2 학교 수업",    // Korean
    "2学校のクラス",  // Japanese
    "2 class",        // English
};

Button2::Button2() : ClassButton(2, kButton2Labels) {}

static const PerLanguage<const char*> kButton3Labels = {
    "3 класс",        // Russian
    "3 klasse",       // German
    "3 klasse",       // Italian
    "3 الطبقة",       // Arabic
    "3类",            // ChineseSimplified
    "3 classe",       // French
    "3 classe",       // Portuguese
    "3 학교 수업",    // Korean
    "3学校のクラス",  // Japanese
    "3 class",        // English
};

Button3::Button3() : ClassButton(3, kButton3Labels) {}

static const PerLanguage<const char*> kPromptLabels = {
    "Выбери класс и нажми играть",                // Russian
    "Wähle eine Klasse und Push-Play",            // German
    "Scegliere una classe e push play",           // Italian
    "اختيار فئة ودفع اللعب",                      // Arabic
    "选择一类，并推玩",                           // ChineseSimplified
    "Choisissez une classe et appuyez sur play",  // French
    "Selecione a classe e clique para jogar",     // Portuguese
    "클래스와 푸시 플레이를 선택",                // Korean
    "クラスを選択し、プレイをプッシュ",           // Japanese
    "Choose a class and push play",               // English
};

void Lab_::start() {
  show_label(pick(kPromptLabels, GetLanguage()));
}

// The texts of the firework switch. The set-up text is shown whatever F is; the German
// set-up text differs from the German on text, and Portuguese has one text for every state.
struct SwitchTexts {
  const char* setup;
  const char* on;
  const char* off;
};
static const PerLanguage<SwitchTexts> kSwitchTexts = {{
    {"Салют вкл\n", "Салют вкл\n", "Салют выкл\n"},                                // Russian
    {"Gruß enthalten\n", "Feuerwerk inbegriffen\n", "Feuerwerk aus\n"},            // German
    {"Fuoco d'artificio\n", "Fuoco d'artificio\n", "Fuochi d'artificio fuori\n"},  // Italian
    {"الألعاب النارية على\n", "الألعاب النارية على\n", "الألعاب النارية خارج\n"},  // Arabic
    {"烟花在\n", "烟花在\n", "烟花掉\n"},                                      // ChineseSimplified
    {"salut inclus\n", "salut inclus\n", "salut fora\n"},                      // French
    {"saudação incluídos\n", "saudação incluídos\n", "saudação incluídos\n"},  // Portuguese
    {"경례 포함\n", "경례 포함\n", "불꽃 놀이 해제\n"},                        // Korean
    {"敬礼含ま\n", "敬礼含ま\n", "花火オフ\n"},                                // Japanese
    {"Firework on\n", "Firework on\n", "Firework off\n"},                      // English
}};

void But::start() {
  show_label(pick(kSwitchTexts, GetLanguage()).setup);
}

void But::Func() {
  GameManager& gm = GameManager::Instance();
  const SwitchTexts& texts = pick(kSwitchTexts, GetLanguage());
  const char* shown = nullptr;
  if (gm.GetF() != 0) {
    gm.SetF(0);
    shown = texts.off;
  } else {
    gm.SetF(1);
    shown = texts.on;
  }
  if (text) text->set_text(shown);
}

// The English text has a blank before its line break.
static const PerLanguage<const char*> kRemoveAdsLabels = {
    "Убрать рекламу\n",                           // Russian
    "Werbung entfernen\n",                        // German
    "Eliminare la pubblicità\n",                  // Italian
    "حذف الإعلان\n",                              // Arabic
    "删除广告\n",                                 // ChineseSimplified
    "supprimer des annonces\n",                   // French
    "remover os anúncios\n",                      // Portuguese
    "광고를 제거\n",                              // Korean
    "広告を削除\n",                               // Japanese
    "Version of the app without advertising \n",  // English
};

void But1::start() {
  show_label(pick(kRemoveAdsLabels, GetLanguage()));
}

// The store links go to the platform as they stand; nothing is reported when no store
// application takes them.
void But1::Fun() {
  engine().open_url("market://details?id=ru.brambleworks.menp");
}

void Bu::Butto() {
  engine().open_url("market://details?id=ru.brambleworks.m");
}

void q::start() {
  if (eng::Text* own = game_object().text())
    own->set_text("woot woot");
  else
    engine().report_missing(eng::ResourceKind::Object, game_object().name() + " (text)");
}

}  // namespace kidsums
