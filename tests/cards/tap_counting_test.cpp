// Tap counting frame by frame, in a small scene and in the counting scene of the game.
#include "cards/tap_counting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "card_scene.h"
#include "platform/data_root.h"

using namespace kidsums;

using cards_test::count_if;
using testing_support::Harness;

namespace {

// Fixture for the tap tests. start() builds the scene and leaves an empty trace, so clips() and
// destroyed() list only what the test's own taps caused, in order. count() reads the Kart on the
// camera, which is the one place the number is kept, however many counters there are.
class TapCountingTest : public ::testing::Test {
 protected:
  // A camera with the count, `animas` counters, and things to tap: three different ones, an
  // answer card, a name with "Ka" inside, and two of the same name.
  void start(int animas = 1) {
    h.engine.register_scene("count_test", [animas](eng::Engine& e) {
      eng::GameObject& cam = e.create_object("Main Camera", {0, 0, -10});
      cam.add_camera();
      cam.add<Kart>();
      // All counters raise the same Kart, so with two of them one tap adds 2.
      for (int i = 0; i < animas; ++i) e.create_object("Counter").add<anima>();
      // Neighbours stand at least 3 units apart and the colliders are 1.6 wide, so a tap at a
      // thing's centre can hit only that thing.
      const std::pair<const char*, eng::Vec3> things[] = {
          {"apple", {-6, 2, 0}}, {"star", {-3, 2, 0}},  {"sun", {0, 2, 0}},  {"Ka7", {3, 2, 0}},
          {"boxKa", {6, 2, 0}},  {"twin", {-3, -2, 0}}, {"twin", {3, -2, 0}}};
      for (const auto& [name, at] : things) e.create_object(name, at).add_collider({1.6f, 1.6f});
    });
    h.engine.load_scene("count_test");
    // The set-up frame has to run before the trace is cleared, or its events would be mixed with
    // those of the taps.
    h.frame();
    h.clear_trace();
  }
  int count() { return h.engine.find("Main Camera")->get<Kart>()->count; }
  std::vector<std::string> clips() const { return h.fields("sound", "clip"); }
  std::vector<std::string> destroyed() const { return h.fields("destroy", "name"); }

  Harness h;
};

TEST_F(TapCountingTest, EachTapCountsPlaysTheNextClipAndRemovesTheObject) {
  start();
  EXPECT_EQ(count(), 0);
  h.tap_object("apple");
  EXPECT_EQ(h.engine.find("apple"), nullptr);
  h.tap_object("star");
  h.tap_object("sun");
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(clips(), (std::vector<std::string>{"sound/sound1", "sound/sound2", "sound/sound3"}));
  // The clip plays at the world origin, not where the tapped thing stood: the apple, for one, was
  // at (-6, 2).
  for (const auto& s : h.events("sound")) EXPECT_EQ(s["at"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"apple", "star", "sun"}));
  EXPECT_EQ(h.engine.find("Counter")->get<anima>()->name_go, "sun");
}

TEST_F(TapCountingTest, CardsAndTheBackgroundAreNotCountedButOtherKaNamesAre) {
  start();
  h.tap_object("Ka7");
  h.tap({0, -4.5f});  // no collider there
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(clips().empty());
  EXPECT_NE(h.engine.find("Ka7"), nullptr);
  // "Ka" marks a card only at the start of a name, so "boxKa" is counted and removed like any
  // other thing.
  h.tap_object("boxKa");
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(destroyed(), std::vector<std::string>{"boxKa"});
}

TEST_F(TapCountingTest, OfTwoObjectsOfOneNameTheFirstFoundGoes) {
  start();
  eng::GameObject* first = h.engine.find("twin");
  // The tap lands on the twin at x = 3, but the removal goes by name and takes the one at x = -3.
  h.tap({3, -2});  // the second twin
  h.frame();
  std::vector<eng::GameObject*> left;
  for (eng::GameObject* o : h.engine.objects())
    if (o->name() == "twin") left.push_back(o);
  ASSERT_EQ(left.size(), 1u);
  // By now `first` may point to a destroyed object, so it is only compared as an address and never
  // dereferenced.
  EXPECT_NE(left[0], first);
  EXPECT_FLOAT_EQ(left[0]->position().x, 3);
}

TEST_F(TapCountingTest, EveryCounterHandlesEveryTap) {
  start(2);
  h.tap_object("apple");
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(clips(), (std::vector<std::string>{"sound/sound1", "sound/sound2"}));
  // Both counters ask for the same name, yet the apple is destroyed once.
  EXPECT_EQ(destroyed(), std::vector<std::string>{"apple"});
}

TEST_F(TapCountingTest, ACountPastTheLastClipIsReportedAndStillRemovesTheObject) {
  start();
  // Starting from 20, the next tap makes 21 and asks for "sound/sound21", which the line below
  // declares missing.
  h.engine.find("Main Camera")->get<Kart>()->count = 20;
  h.engine.add_missing("sound/sound21");
  h.tap_object("apple");
  EXPECT_EQ(count(), 21);
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(count_if(h.events("missing"), "path", "sound/sound21"), 1);
  EXPECT_EQ(destroyed(), std::vector<std::string>{"apple"});
}

TEST(CountScene, TenDifferentThingsToCountOnScreenEachWithItsVoice) {
  Harness h;
  scenes::register_game(h.engine);
  h.engine.load_scene("count");
  h.frame();
  std::vector<eng::GameObject*> things;
  for (eng::GameObject* o : h.engine.objects())
    if (o->collider()) things.push_back(o);
  ASSERT_GE(things.size(), 8u);
  ASSERT_LE(things.size(), 20u);  // one voice per thing

  // The view reaches 5 units up and down, and its half width follows the aspect ratio: 1280 by 720
  // would give about 8.9. Multiplying by 5.f first keeps the division from being done in integers.
  const float half_w = 5.f * h.engine.screen_width() / h.engine.screen_height();
  std::set<std::string> names;
  for (eng::GameObject* o : things) {
    SCOPED_TRACE(o->name());
    names.insert(o->name());
    // A name starting with "Ka" would be taken for an answer card and never counted.
    EXPECT_NE(o->name().substr(0, 2), "Ka");
    ASSERT_NE(o->sprite(), nullptr);
    EXPECT_EQ(o->sprite()->picture, "count/" + o->name());
    EXPECT_TRUE(
        std::filesystem::exists(eng::data_root() / "assets" / (o->sprite()->picture + ".png")));
    EXPECT_NEAR(o->sprite()->size.x, 1.6f, 0.01f);
    eng::Vec3 p = o->position();
    float r = o->collider()->size.x / 2;
    EXPECT_TRUE(p.x - r >= -half_w && p.x + r <= half_w && p.y - r >= -5 && p.y + r <= 5);
    for (eng::GameObject* other : things) {
      if (other == o) continue;
      // Squares of side 1.6 are clear of each other once their centres differ by more than 1.6 on
      // one axis; the other axis may then be equal.
      EXPECT_TRUE(std::abs(p.x - other->position().x) > 1.6f ||
                  std::abs(p.y - other->position().y) > 1.6f)
          << "overlaps " << other->name();
    }
  }
  // Names must be unique because a tap removes by name; a duplicate would make the set smaller
  // than the list.
  EXPECT_EQ(names.size(), things.size());

  // Tapping every thing in turn counts them all, and the screen is empty.
  for (const std::string& name : names) h.tap_object(name);
  h.frame();
  std::vector<std::string> played = h.fields("sound", "clip");
  // Without this the firework would add an entry and the sizes compared below would differ.
  std::erase(played, "fx/firework");  // the last count's firework
  ASSERT_EQ(played.size(), names.size());
  // Clip numbers follow the order of the taps, not the thing: the set is tapped in alphabetical
  // order, and entry 0 must be "sound/sound1".
  for (std::size_t i = 0; i < played.size(); ++i)
    EXPECT_EQ(played[i], "sound/sound" + std::to_string(i + 1));
  for (const std::string& name : names) EXPECT_EQ(h.engine.find(name), nullptr);
  EXPECT_NE(h.engine.find("Home"), nullptr);
}

}  // namespace
