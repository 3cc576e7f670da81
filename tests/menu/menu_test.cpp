// The menu's behaviour: class choice and start, the reset at set-up, the mark of the last
// lesson, the play and exit pictures, the store links, the layout and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "menu/main_menu.h"
#include "menu/mark.h"
#include "menu/options.h"
#include "menu/start_exit.h"
#include "platform/data_root.h"
#include "state/game_context.h"
#include "tests/menu/menu_fixture.h"

using namespace kidsums;

using menu_testing::Menu;

namespace {

TEST(ClassChoice, TheLastPressedClassStartsTheLesson) {
  struct Case {
    std::vector<const char*> presses;
    int level;
  };
  // With no press the class is the 1 that set-up leaves. Button3 then Button1 gives 1 and Button1,
  // Button3, Button2 gives 2, so it is the last press that counts, not the first or the highest.
  for (const Case& c :
       {Case{{}, 1}, Case{{"Button2"}, 2}, Case{{"Button3"}, 3}, Case{{"Button3", "Button1"}, 1},
        Case{{"Button1", "Button3", "Button2"}, 2}}) {
    Menu m;
    m.show();
    for (const char* b : c.presses) m.click(b);
    EXPECT_EQ(m.engine.scene_name(), "main") << "a class button only records the class";
    m.click("Play");
    EXPECT_EQ(m.engine.scene_name(), "1r");
    EXPECT_EQ(GameManager::Instance().gametype, c.level) << c.presses.size() << " presses";
  }
}

TEST(ClassChoice, StartAsksForTheLessonSceneEvenWhenItIsMissing) {
  testing_support::Harness h;
  scenes::register_main_menu(h.engine);
  h.engine.load_scene("main");
  h.frame();
  h.engine.click_in_next_frame(*h.engine.find("Play"));
  h.frame();
  auto missing = h.events("missing");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]["kind"], "scene");
  EXPECT_EQ(missing[0]["path"], "1r");
}

// Mainmenu and the class-1 button each reset on their own: class 1, no answers; F stays.
TEST(MenuReset, ClassOneAndAnEmptyScoreButTheFireworkSwitchStays) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the builders capture nothing. They all register
    // their scene as "main", so the loop can load it without knowing which builder ran.
    void (*build)(eng::Engine&);
  };
  const Case cases[] = {
      {"whole menu", [](eng::Engine& e) { scenes::register_main_menu(e); }},
      {"Mainmenu alone",
       [](eng::Engine& e) {
         e.register_scene("main", [](eng::Engine& s) { s.create_object("M").add<Mainmenu>(); });
       }},
      {"Button1 alone",
       [](eng::Engine& e) {
         e.register_scene("main", [](eng::Engine& s) {
           eng::GameObject& o = s.create_object("B");
           o.add_text();
           // The button writes its label through gtext, so gtext must point to an object that has
           // a text. Setting it after add is early enough: set-up runs only in the first frame,
           // after the scene is built.
           o.add<Button1>().gtext = &o;
         });
       }},
  };
  for (const Case& c : cases) {
    testing_support::Harness h;
    c.build(h.engine);
    GameManager& gm = GameManager::Instance();
    // Puts the state away from what set-up should leave, so a reset that did nothing would fail:
    // gametype has to come back from 3 to 1. F is put at 0 because a reset to its usual 1 would
    // then show.
    gm.SetType(3);
    gm.SetBa(1);
    gm.SetBa(0);
    gm.SetF(0);
    h.engine.load_scene("main");
    h.frame();
    EXPECT_EQ(gm.gametype, 1) << c.name;
    EXPECT_EQ(gm.Ba, 0) << c.name;
    EXPECT_EQ(gm.B1, 0) << c.name;
    EXPECT_EQ(gm.F, 0) << c.name;
  }
}

// The class-2 and class-3 buttons change nothing at set-up besides their labels.
TEST(MenuReset, OtherClassButtonsLeaveTheStateAtSetUp) {
  testing_support::Harness h;
  // The scene leaves out Mainmenu and Button1 on purpose: either one resets the class to 1 at
  // set-up and would hide what these two buttons do.
  h.engine.register_scene("buttons", [](eng::Engine& e) {
    for (const char* name : {"B2", "B3"}) {
      eng::GameObject& o = e.create_object(name);
      o.add_text();
      if (std::string(name) == "B2")
        o.add<Button2>().gtext = &o;
      else
        o.add<Button3>().gtext = &o;
    }
  });
  GameManager& gm = GameManager::Instance();
  gm.SetType(3);
  gm.SetBa(1);
  h.engine.load_scene("buttons");
  h.frame();
  EXPECT_EQ(gm.gametype, 3);
  EXPECT_EQ(gm.Ba, 1);
  EXPECT_EQ(gm.B1, 1);
}

// Follows the order of DisplayLanguage, which pick relies on. The newline at the end belongs to
// the heading: the mark is joined straight to it, as in "Mark for the past lesson\n7/10 ", with a
// space at the end.
const PerLanguage<const char*> kHeadings = {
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

TEST(LastLessonMark, HeadingAndMarkInEveryLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    Menu m(lang);
    m.engine.prefs().seed("highscore", 7);
    m.show();
    EXPECT_EQ(m.label("Mark"), std::string(pick(kHeadings, lang)) + "7/10 ") << to_string(lang);
  }
}

// The mark shown is the one the lesson stores when its scene ends, under "highscore".
TEST(LastLessonMark, ShowsTheStoredValueOrNothing) {
  struct Case {
    std::vector<std::pair<const char*, int>> store;
    DisplayLanguage lang;
    std::string label;
    std::string logged;
  };
  // A stored 0 looks the same as no stored value: an empty label and "0" in the log. Other values
  // are shown as they are, without limiting them to 0 to 10, so -3 gives "-3/10 " and 123 gives
  // "123/10 ". Values under "hig" and "hig1" are not taken for the mark.
  const Case cases[] = {
      {{}, DisplayLanguage::English, "", "0"},
      {{{"highscore", 0}}, DisplayLanguage::English, "", "0"},
      {{{"highscore", 7}}, DisplayLanguage::English, "Mark for the past lesson\n7/10 ", "7"},
      {{{"highscore", 10}}, DisplayLanguage::Russian, "Оценка за прошлое занятие\n10/10 ", "10"},
      {{{"highscore", -3}}, DisplayLanguage::English, "Mark for the past lesson\n-3/10 ", "-3"},
      {{{"highscore", 123}}, DisplayLanguage::English, "Mark for the past lesson\n123/10 ", "123"},
      {{{"hig", 4}, {"hig1", 5}}, DisplayLanguage::English, "", "0"},
  };
  for (const Case& c : cases) {
    Menu m(c.lang);
    for (const auto& [key, value] : c.store) m.engine.prefs().seed(key, value);
    m.show();
    // Two more frames make sure that the relabelling after set-up leaves the same text.
    m.frames(2);
    EXPECT_EQ(m.label("Mark"), c.label);
    EXPECT_EQ(m.object("Mark").get<Ba>()->oldHighscore, std::stoi(c.logged));
    auto logs = m.logs();
    // Searches the whole log, as the mark need not be the only line written to it.
    EXPECT_NE(std::find(logs.begin(), logs.end(), c.logged), logs.end()) << c.logged;
  }
}

// Read once at set-up; the heading follows the device language from frame to frame.
TEST(LastLessonMark, ReadOnceButRelabelledEveryFrame) {
  Menu m;
  m.engine.prefs().seed("highscore", 6);
  m.show();
  // Changed after set-up, so the 9 must not appear: the label keeps 6 while its heading turns
  // Japanese.
  m.engine.prefs().set_int("highscore", 9);
  m.speak(DisplayLanguage::Japanese);
  m.frame();
  EXPECT_EQ(m.label("Mark"), "過去のレッスンにマークを付ける\n6/10 ");
  // Cleared only after the frame that wrote the Japanese heading, so a text event in the next
  // three frames could only be a needless rewrite.
  m.clear_trace();
  m.frames(3);
  EXPECT_TRUE(m.events("text").empty()) << "an unchanged label is not written again";
}

struct Pictures {
  const char* play;
  const char* exit;
};
// Italian, Arabic and ChineseSimplified share the English pictures. The names follow no common
// pattern ("efr", "ege", "e_j"), so they are spelled out rather than built from a language suffix.
const PerLanguage<Pictures> kPictures = {{
    {"pl", "e"},        // Russian
    {"plge", "ege"},    // German
    {"pl_en", "e_en"},  // Italian
    {"pl_en", "e_en"},  // Arabic
    {"pl_en", "e_en"},  // ChineseSimplified
    {"pl_fr", "efr"},   // French
    {"pl_po", "e_po"},  // Portuguese
    {"pl_ko", "e_ko"},  // Korean
    {"pl_ja", "e_j"},   // Japanese
    {"pl_en", "e_en"},  // English
}};

TEST(StartAndExit, ShowThePicturesOfTheDisplayLanguage) {
  for (DisplayLanguage lang : kAllLanguages) {
    Menu m(lang);
    m.show();
    EXPECT_EQ(m.picture("Play"), pick(kPictures, lang).play) << to_string(lang);
    EXPECT_EQ(m.picture("Exit"), pick(kPictures, lang).exit) << to_string(lang);
    // The component on Play holds both names, the play picture in image and the exit picture in
    // image1, so both are checked on this one object.
    const Buttonst& st = *m.object("Play").get<Buttonst>();
    EXPECT_EQ(st.image, pick(kPictures, lang).play);
    EXPECT_EQ(st.image1, pick(kPictures, lang).exit);
  }
}

TEST(StartAndExit, AMissingPictureKeepsTheSceneOneAndTheButtonWorks) {
  Menu m(DisplayLanguage::Japanese);
  // Must come before show, since the pictures are changed during set-up. Only Play's change fails,
  // so it keeps the scene's "pl_en" while Exit still gets "e_j".
  m.engine.set_missing({"pl_ja"});
  m.show();
  EXPECT_EQ(m.picture("Play"), "pl_en");
  EXPECT_EQ(m.picture("Exit"), "e_j");
  auto missing = m.events("missing");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]["kind"], "picture");
  EXPECT_EQ(missing[0]["path"], "pl_ja");
  m.click("Play");
  EXPECT_EQ(m.engine.scene_name(), "1r");
}

TEST(StartAndExit, ExitQuitsTheApp) {
  Menu m;
  m.show();
  m.click("Exit");
  EXPECT_TRUE(m.engine.quit_requested());
  EXPECT_EQ(m.events("quit").size(), 1u);
}

TEST(StoreLinks, OpenTheirPagesAsTheyStand) {
  Menu m;
  m.show();
  m.click("RemoveAds");
  m.click("StoreLink");
  auto urls = m.events("url");
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0]["url"], "market://details?id=ru.brambleworks.menp");
  EXPECT_EQ(urls[1]["url"], "market://details?id=ru.brambleworks.m");
  EXPECT_EQ(m.engine.scene_name(), "main");
}

TEST(TestLabel, WritesWootWootOnItsOwnObjectAndReportsAMissingText) {
  testing_support::Harness h;
  h.engine.register_scene("q", [](eng::Engine& e) {
    eng::GameObject& with = e.create_object("With");
    // The starting text differs from the expected one, so the check proves that it was
    // overwritten.
    with.add_text().set_text("before");
    with.add<q>();
    e.create_object("Without").add<q>();
  });
  h.engine.load_scene("q");
  h.frame();
  EXPECT_EQ(h.engine.find("With")->text()->text(), "woot woot");
  auto missing = h.events("missing");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0]["kind"], "object");
}

// A control whose gtext carries no text reports it and its click still works.
TEST(LabelledControls, AMissingLabelIsReportedNotFatal) {
  testing_support::Harness h;
  h.engine.register_scene("bare", [](eng::Engine& e) {
    eng::GameObject& o = e.create_object("Bare");
    But& sw = o.add<But>();
    sw.gtext = &o;
    // The handler holds the component by reference, so it is valid only as long as the object
    // keeps that component.
    o.add_button().on_click = [&sw] { sw.Func(); };
  });
  h.engine.load_scene("bare");
  h.frame();
  EXPECT_EQ(h.events("missing").size(), 1u);
  h.engine.click_in_next_frame(*h.engine.find("Bare"));
  h.frame();
  EXPECT_EQ(GameManager::Instance().F, 0);
}

// Every button lies on the screen, is big enough for a child's finger, overlaps no other,
// and a release over its middle clicks it, at several screen sizes.
TEST(MenuLayout, ButtonsAreBigSeparateAndReachable) {
  // The smaller ratio sets the scale: 1 at 800x480, 0.8 at 640x480 (width decides), 1.5 at
  // 1280x720 and 2.25 at 2400x1080 (height decides).
  for (auto [w, h] : {std::pair{800, 480}, {640, 480}, {1280, 720}, {2400, 1080}}) {
    Menu m;
    m.backend.set_screen(w, h);
    m.show();
    // The 800x480 layout as large as it fits.
    float scale = std::min(static_cast<float>(h) / 480.f, static_cast<float>(w) / 800.f);
    EXPECT_FLOAT_EQ(m.engine.ui_scale(), scale);
    std::vector<std::pair<std::string, eng::Rect>> buttons;
    for (eng::GameObject* o : m.engine.objects())
      if (o->button()) buttons.emplace_back(o->name(), m.engine.ui_rect(o->button()->rect));
    // An exact count, so that a button dropped from the scene cannot slip past the checks below.
    // Adding or removing a menu button means changing this number.
    ASSERT_EQ(buttons.size(), 14u);  // the child's animal and the parents' hold area too
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const auto& [name, r] = buttons[i];
      SCOPED_TRACE(name + " at " + std::to_string(w) + "x" + std::to_string(h));
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, static_cast<float>(w));
      EXPECT_LE(r.y + r.h, static_cast<float>(h));
      // The grown-ups' corner is small on purpose (still a finger's size, as every button must
      // be on a phone); a child's buttons are large.
      if (name != "Parents") {
        // The 60 is in units of the 800x480 layout, hence the scale: 48 pixels at 640x480, 135 at
        // 2400x1080.
        EXPECT_GE(std::min(r.w, r.h), 60 * scale);
      }
      // Starting at i + 1 compares each pair once and never a button with itself.
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const eng::Rect& o = buttons[j].second;
        // Two rectangles are apart when one ends before the other begins, across or down. With <=,
        // buttons that merely share an edge pass.
        bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
        EXPECT_TRUE(apart) << "overlaps " << buttons[j].first;
      }
    }
    // The banner strip (320x50 at the bottom left) leaves the buttons free.
    eng::Rect banner = m.engine.ui_rect({{0, 1}, {160, -25}, {320, 50}});
    // At 800x480 the banner covers x 0 to 320 and y 430 to 480, so a button must start at x 320 or
    // further right, or end at y 430 or higher up.
    for (const auto& [name, r] : buttons)
      EXPECT_TRUE(r.x >= banner.x + banner.w || r.y + r.h <= banner.y) << name;
  }
}

TEST(MenuLayout, TimedExerciseIsOfferedOnlyWhenTheParentsSaySo) {
  for (bool offered : {true, false}) {
    Menu m;
    // Set after Menu has registered the scene but before show loads it: the choice is made when
    // the scene is built, not when it is registered.
    GameContext::of(m.engine).timed_in_menu = offered;
    m.show();
    EXPECT_EQ(m.engine.find("Totimed") != nullptr, offered);
    EXPECT_NE(m.engine.find("Tocount"), nullptr);
  }
}

TEST(MenuLayout, ATapOnTheScreenReachesTheButtonUnderIt) {
  Menu m;
  m.show();
  eng::Rect r = m.engine.ui_rect(m.object("Button3").button()->rect);
  // The rectangle counts y from the top and the pointer from the bottom, hence the 480 minus,
  // which relies on a screen 480 high. Unlike click, this goes through the pointer, so finding the
  // button under it is tested too.
  m.input.pointer = {r.x + r.w / 2, 480 - (r.y + r.h / 2)};
  m.input.button_up = true;
  m.frame();
  EXPECT_EQ(GameManager::Instance().gametype, 3);
}

TEST(MenuWays, PictureButtonsLeadToThePlayScenes) {
  for (const char* scene : {"timed", "count", "draw", "paint"}) {
    Menu m;
    // Menu registers only "main" and "1r", so the target needs an empty scene to load. The
    // button's name is "To" plus the scene's, such as "Totimed" for "timed".
    m.engine.register_scene(scene, [](eng::Engine&) {});
    m.show();
    m.click(std::string("To") + scene);
    EXPECT_EQ(m.engine.scene_name(), scene);
  }
}

// Every picture the menu shows, in every language, is a file of the app.
TEST(MenuScene, EveryPictureItShowsExists) {
  for (DisplayLanguage lang : kAllLanguages) {
    Menu m(lang);
    m.show();
    for (eng::GameObject* o : m.engine.objects()) {
      // An object may carry an image, a sprite, both or neither. Picture names are paths under
      // assets without the extension: "bg/menu" stands for assets/bg/menu.png.
      std::vector<std::string> pictures;
      if (o->image()) pictures.push_back(o->image()->picture());
      if (o->sprite()) pictures.push_back(o->sprite()->picture);
      for (const std::string& p : pictures)
        EXPECT_TRUE(std::filesystem::exists(eng::data_root() / "assets" / (p + ".png")))
            << p << " of " << o->name();
    }
  }
}

TEST(MenuScene, HoldsTheBackgroundAndTheBanner) {
  Menu m;
  m.show();
  const eng::Sprite* bg = m.object("Background").sprite();
  // Asserted rather than expected, because the next line reads through the pointer.
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->picture, "bg/menu");
  EXPECT_EQ(m.object("Background").position().z, 5);
  EXPECT_NE(m.object("Banner").get_by_type("u1"), nullptr);
  EXPECT_NE(m.engine.main_camera(), nullptr);
}

}  // namespace
