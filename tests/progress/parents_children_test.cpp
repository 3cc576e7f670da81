// The children on the parents' screen: added, named with typed text in any script, chosen,
// removed only through a held ring, never fewer than one nor more than four, and the row
// clear of the rest of the screen and of the banner in every window shape.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ads/house_ads.h"
#include "progress/parents_game.h"

using namespace kidsums;

namespace {

struct Children : ParentsGame {
  std::size_t count() { return record.children().size(); }
  void tap(const char* object) { run("{\"tap\": " + world_of(object) + "}\n"); }
};

TEST_F(Children, AChildIsAddedNamedAndChosenAndTheScreenFollows) {
  for (bool right : {true, false, true}) add("2026-12-20", 1, right);
  open();
  EXPECT_EQ(picture("Child1"), "kids/animal0");
  EXPECT_EQ(text("Name1"), "Name?");  // the active child's field, no name yet
  EXPECT_EQ(game.engine.find("Child2"), nullptr);
  EXPECT_EQ(game.engine.find("RemoveChild"), nullptr);  // the last child stays
  EXPECT_EQ(game.engine.find("RemoveRing"), nullptr);

  click("AddChild");
  ASSERT_EQ(count(), 2u);
  EXPECT_EQ(picture("Child2"), "kids/animal1");  // the next free animal
  EXPECT_EQ(text("Name1"), "");                  // an unnamed child shows its animal only
  EXPECT_EQ(text("Name2"), "Name?");
  EXPECT_EQ(text("Status"), "Tap the name to type it");
  EXPECT_EQ(history()["answers"].size(), 0u);  // the new child is the active one

  tap("Name2");  // the name, under the animal
  EXPECT_EQ(text("Name2"), "|");
  run("{\"text\": \"Annaa\"}\n{\"key\": \"backspace\"}\n");
  EXPECT_EQ(text("Name2"), "Anna|");
  run("{\"key\": \"return\"}\n");
  EXPECT_EQ(text("Name2"), "Anna");
  EXPECT_EQ(text("Title"), "Parents' corner: Anna");
  EXPECT_EQ(history()["child"], "Anna");
  run("{\"text\": \"x\"}\n");  // the field is closed: typing changes nothing
  EXPECT_EQ(record.active().name, "Anna");

  tap("Child1");
  nlohmann::json h = history();
  EXPECT_EQ(h["child"], "");
  EXPECT_EQ(h["answers"].size(), 3u);
  EXPECT_EQ(text("Title"), "Parents' corner");
  EXPECT_EQ(text("Today"), "Today's mark: 6/10");
  tap("Child2");
  EXPECT_EQ(history()["child"], "Anna");
  EXPECT_EQ(text("Today"), "No answers today yet");
}

TEST_F(Children, ANameIsKeptByReturnOrATapElsewhereAndEscapeKeepsTheOldOne) {
  struct Case {
    const char* language;
    const char* typed;  // a script's JSON string
    const char* end;    // the script line that ends the typing
    std::string name;
  } cases[] = {
      {"ja", "はなこ", "{\"key\": \"return\"}", "はなこ"},
      {"ar", "ليلى", "{\"tap\": [0, 0]}", "ليلى"},
      {"en", "Bo", "{\"key\": \"escape\"}", "Ann"},
      // Control characters are left out, the length is bounded, a backspace takes a whole
      // character.
      {"en", "A\\u0007\\tB\\n", "{\"key\": \"return\"}", "AB"},
      {"zh", "小明小明小明小明小明小明小明小明小明小明小明小明小明", "{\"key\": \"return\"}",
       "小明小明小明小明小明小明小明小明小明小明小明小明"},
      {"en", "Zoë", "{\"key\": \"backspace\"}\n{\"key\": \"return\"}", "Zo"},
      {"en", "", "{\"key\": \"return\"}", ""},  // an empty name: the child stays unnamed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    record.rename_child(record.active().id, "Ann");
    open(c.language);
    tap("Name1");
    // The field starts from the name it has; clear it first.
    run("{\"key\": \"backspace\"}\n{\"key\": \"backspace\"}\n{\"key\": \"backspace\"}\n"
        "{\"text\": \"" +
        std::string(c.typed) + "\"}\n" + c.end + "\n{\"frames\": 1}\n");
    EXPECT_EQ(record.active().name, c.name);
    EXPECT_EQ(history()["child"], c.name);
    EXPECT_EQ(record.children().front().name, c.name);  // kept in the record, not only shown
  }
}

TEST_F(Children, RemovingTakesTheRingHeldAndTheChildsAnswersWithIt) {
  std::int64_t first = record.active().id;
  std::int64_t bo = record.add_child("Bo")->id;
  record.set_active(bo);
  add("2026-12-20", 1, true);
  open();
  click("RemoveChild");
  EXPECT_EQ(text("Status"), "Hold the ring 3 s to remove the child and their answers");
  tap("RemoveRing");
  hold("RemoveRing", 2.5);
  EXPECT_EQ(count(), 2u);
  EXPECT_EQ(record.last_answers(bo, 5).size(), 1u);

  hold("RemoveRing", 3.2);
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(record.active().id, first);
  EXPECT_TRUE(record.last_answers(bo, 5).empty());
  EXPECT_EQ(text("Status"), "Child removed");
  EXPECT_EQ(game.engine.find("Child2"), nullptr);
  EXPECT_EQ(game.engine.find("RemoveRing"), nullptr);  // the last child cannot be removed
}

TEST_F(Children, AtMostFourChildren) {
  open();
  for (int i = 0; i < 3; ++i) click("AddChild");
  ASSERT_EQ(count(), 4u);
  EXPECT_EQ(picture("Child4"), "kids/animal3");
  EXPECT_EQ(game.engine.find("AddChild"), nullptr);
  std::istringstream fifth("{\"click\": \"AddChild\"}\n");
  EXPECT_EQ(game.runner.run(fifth, err), 2);
  EXPECT_EQ(count(), 4u);
}

bool apart(const eng::Rect& a, const eng::Rect& b) {
  return a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
}

// The house network's banner as it stands on the screen, kept across scene loads as the
// parents' screen keeps the banner that the menu showed.
eng::GameObject* show_banner(ParentsGame& g, eng::HouseAdNetwork& net) {
  auto banner = net.create_banner("unit", eng::AdSize::banner(), eng::AdPosition::BottomLeft);
  banner->load_ad();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  eng::GameObject* strip = nullptr;
  while (!strip && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    g.run("{\"frames\": 1}\n");
    strip = g.game.engine.find(eng::HouseAdNetwork::kBannerObject);
  }
  return strip;
}

TEST_F(Children, TheRowIsWholeAndClearOfTheScreenAndTheBannerInEveryWindowShape) {
  for (int i = 0; i < 3; ++i) record.add_child("Christopher-Alexander");
  const char* row[] = {"Child1", "Child2", "Child3", "Child4",     "Name1",
                       "Name2",  "Name3",  "Name4",  "RemoveRing", "RemoveChild"};
  const char* screen[] = {"Title",         "Today",    "DaysTitle", "KindsTitle", "Kinds",
                          "MistakesTitle", "Mistakes", "Status",    "Voices",     "Sounds",
                          "Timed",         "Clear",    "ClearRing", "Export",     "Home"};
  auto rect_of = [this](const char* name) {
    eng::GameObject* o = game.engine.find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return eng::Rect{};
    const eng::UiRect& r = o->image()    ? o->image()->rect
                           : o->button() ? o->button()->rect
                                         : o->text()->rect;
    return game.engine.ui_rect(r);
  };
  open();
  eng::HouseAdNetwork net(game.engine, 0);
  eng::GameObject* strip = show_banner(*this, net);
  ASSERT_NE(strip, nullptr);
  for (auto [w, h] : {std::pair{800, 480}, {1024, 768}, {1280, 720}, {480, 800}}) {
    std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    run("{\"screen\": [" + std::to_string(w) + ", " + std::to_string(h) + "]}\n");
    open("ar");
    eng::Rect banner = game.engine.ui_rect(strip->image()->rect);
    float least = static_cast<float>(std::min(w, h)) / 12;
    std::vector<eng::Rect> placed;
    for (const char* name : row) {
      eng::Rect r = rect_of(name);
      EXPECT_GE(r.x, 0) << name;
      EXPECT_GE(r.y, 0) << name;
      EXPECT_LE(r.x + r.w, static_cast<float>(w)) << name;
      EXPECT_LE(r.y + r.h, static_cast<float>(h)) << name;
      if (eng::GameObject* o = game.engine.find(name); o->button()) {  // what a finger taps
        eng::Rect b = game.engine.ui_rect(o->button()->rect);
        EXPECT_GE(b.w, least) << name;
        EXPECT_GE(b.h, least) << name;
      }
      EXPECT_TRUE(apart(r, banner)) << name << " is under the banner";
      for (std::size_t j = 0; j < placed.size(); ++j)
        EXPECT_TRUE(apart(r, placed[j])) << name << " overlaps " << row[j];
      for (const char* other : screen)
        EXPECT_TRUE(apart(r, rect_of(other))) << name << " on " << other;
      placed.push_back(r);
    }
    // Nothing of the rest of the screen lies under the banner either: its texts, its buttons
    // and the bars with their days.
    for (const char* name : screen) EXPECT_TRUE(apart(rect_of(name), banner)) << name;
    for (eng::GameObject* o : game.engine.objects()) {
      const std::string& n = o->name();
      if (n.rfind("Answered", 0) == 0 || n.rfind("Right", 0) == 0) {
        EXPECT_TRUE(apart(game.engine.ui_rect(o->image()->rect), banner)) << n;
      } else if (n.rfind("Day", 0) == 0 && n != "DaysTitle") {
        EXPECT_TRUE(apart(game.engine.ui_rect(o->text()->rect), banner)) << n;
      }
    }
  }
}

}  // namespace
