// Every label of the menu in every display language, as the child sees it after the menu
// has been set up.
#include <gtest/gtest.h>

#include "menu/options.h"
#include "tests/menu/menu_fixture.h"

using namespace kidsums;

using menu_testing::Menu;

namespace {

struct Labels {
  const char* object;
  PerLanguage<const char*> texts;
};

// Italian shows the German class labels; French and Portuguese share them.
const Labels kLabels[] = {
    {"Button1",
     {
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
     }},
    {"Button2",
     {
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
     }},
    {"Button3",
     {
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
     }},
    {"Prompt",
     {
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
     }},
    {"RemoveAds",
     {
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
     }},
};

TEST(MenuLabels, EveryLabelInEveryLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    Menu m(lang);
    m.show();
    for (const Labels& l : kLabels)
      EXPECT_EQ(m.label(l.object), pick(l.texts, lang)) << l.object << " in " << to_string(lang);
  }
}

struct SwitchTexts {
  const char* setup;
  const char* on;
  const char* off;
};

const PerLanguage<SwitchTexts> kSwitch = {{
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

// The switch shows its set-up text, then off and on by turns while F toggles.
TEST(FireworkSwitch, ShowsItsStateInEveryLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    Menu m(lang);
    m.show();
    const SwitchTexts& t = pick(kSwitch, lang);
    SCOPED_TRACE(to_string(lang));
    EXPECT_EQ(m.label("Firework"), t.setup);
    EXPECT_EQ(GameManager::Instance().F, 1);
    m.click("Firework");
    EXPECT_EQ(GameManager::Instance().F, 0);
    EXPECT_EQ(m.label("Firework"), t.off);
    m.click("Firework");
    EXPECT_EQ(GameManager::Instance().F, 1);
    EXPECT_EQ(m.label("Firework"), t.on);
  }
}

TEST(FireworkSwitch, GermanSetUpTextIsNotItsOnText) {
  Menu m(DisplayLanguage::German);
  m.show();
  EXPECT_EQ(m.label("Firework"), "Gruß enthalten\n");
  m.click("Firework");
  m.click("Firework");
  EXPECT_EQ(m.label("Firework"), "Feuerwerk inbegriffen\n");
}

TEST(FireworkSwitch, PortugueseLabelNeverChangesWhileFToggles) {
  Menu m(DisplayLanguage::Portuguese);
  m.show();
  for (int f : {0, 1, 0}) {
    m.click("Firework");
    EXPECT_EQ(GameManager::Instance().F, f);
    EXPECT_EQ(m.label("Firework"), "saudação incluídos\n");
  }
}

// The language is resolved again at each press, while the other labels keep theirs.
TEST(FireworkSwitch, FollowsALanguageChangeAtTheNextPress) {
  Menu m(DisplayLanguage::German);
  m.show();
  m.speak(DisplayLanguage::English);
  m.click("Firework");
  EXPECT_EQ(m.label("Firework"), "Firework off\n");
  EXPECT_EQ(m.label("Button1"), "1 klasse");
}

// F lives in the game manager: switched off, it stays off across menu visits, while the
// switch shows its set-up text again.
TEST(FireworkSwitch, StaysOffAcrossMenuVisits) {
  Menu m;
  m.show();
  m.click("Firework");
  m.click("Play");  // a lesson
  ASSERT_EQ(m.engine.scene_name(), "1r");
  m.show();
  EXPECT_EQ(GameManager::Instance().F, 0);
  EXPECT_EQ(m.label("Firework"), "Firework on\n");
  m.click("Firework");
  EXPECT_EQ(GameManager::Instance().F, 1);
  EXPECT_EQ(m.label("Firework"), "Firework on\n");
}

}  // namespace
