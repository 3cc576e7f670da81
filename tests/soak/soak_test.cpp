// A long random session on the headless backend: taps anywhere, presses, drags, touches, the
// back key, button clicks, advertising events, across every scene. After every frame the
// running score must be sane, the lesson scene must have exactly one enabled scored variant,
// and the number of live objects must stay bounded. A second session answers 10,000
// exercises and checks that resident memory hardly grows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lesson/lesson_controller.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/script/input_driver.h"
#include "progress/recorder.h"
#include "scenes/scenes.h"
#include "state/game_context.h"
#include "state/game_manager.h"
#include "support/resident.h"

using namespace kidsums;

namespace {

// Counts scene loads and keeps nothing else.
class SceneCounter : public eng::Observer {
 public:
  void scene_loaded(const std::string& name) override {
    ++loads;
    ++visits[name];
    if (name == "1r") ++lessons;
  }
  long loads = 0, lessons = 0;
  std::map<std::string, long> visits;
};

struct Session {
  eng::HeadlessBackend backend;
  SceneCounter counter;
  eng::Engine engine{backend, &counter};
  eng::InputDriver driver{engine, backend};
  std::mt19937 gen{2026};
  std::vector<std::string> scenes;

  Session() {
    scenes::register_game(engine);
    scenes = engine.scene_names();
    engine.random().seed(99);
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(gen); }
  bool chance(double p) { return uniform(0, 1) < p; }

  void frame(double dt = 1.0 / 60) { driver.frame(dt); }
  eng::Vec2 random_point() {
    return {static_cast<float>(uniform(-9, 9)), static_cast<float>(uniform(-5.5, 5.5))};
  }

  eng::GameObject* camera() const { return engine.find("Main Camera"); }

  // Taps the card of the right answer of the lesson on screen, if there is one.
  bool answer_right() {
    eng::GameObject* cam = camera();
    LessonController* c = cam ? enabled_lesson_controller(*cam) : nullptr;
    if (!c) return false;
    eng::GameObject* card = engine.find("Ka" + std::to_string(c->num_chis));
    if (!card) return false;
    driver.tap({card->position().x, card->position().y});
    return true;
  }

  void random_action() {
    double r = uniform(0, 1);
    if (r < 0.35) {
      frame();
    } else if (r < 0.50) {  // a tap anywhere
      driver.tap(random_point());
    } else if (r < 0.60) {  // a drag
      eng::Vec2 at = random_point();
      driver.press(at);
      for (int i = 0, n = static_cast<int>(uniform(1, 30)); i < n; ++i)
        driver.move(at = random_point());
      driver.release(at);
    } else if (r < 0.70) {  // a touch
      const eng::TouchPhase ends[] = {eng::TouchPhase::Ended, eng::TouchPhase::Canceled};
      eng::Vec2 at = random_point();
      driver.touch(eng::TouchPhase::Began, at);
      for (int i = 0, n = static_cast<int>(uniform(0, 20)); i < n; ++i) {
        at = random_point();
        driver.touch(chance(0.8) ? eng::TouchPhase::Moved : eng::TouchPhase::Stationary, at);
      }
      driver.touch(ends[chance(0.5)], at);
    } else if (r < 0.72) {
      driver.key_escape();
    } else if (r < 0.76) {  // an advertising event
      const eng::AdEventKind kinds[] = {eng::AdEventKind::Loaded, eng::AdEventKind::Failed,
                                        eng::AdEventKind::Opening, eng::AdEventKind::Closed};
      backend.scripted_ads().raise(kinds[static_cast<int>(uniform(0, 3.999))], "No fill");
      frame();
    } else if (r < 0.86) {
      if (!answer_right()) frame();
    } else if (r < 0.95) {  // a click on some UI button
      std::vector<eng::GameObject*> buttons;
      for (eng::GameObject* o : engine.objects())
        if (o->button() && o->active_self() && !o->destroying()) buttons.push_back(o);
      if (!buttons.empty())
        engine.click_in_next_frame(*buttons[static_cast<std::size_t>(
            uniform(0, static_cast<double>(buttons.size()) - 1e-9))]);
      frame();
    } else if (r < 0.96) {
      engine.load_scene(
          scenes[static_cast<std::size_t>(uniform(0, static_cast<double>(scenes.size()) - 1e-9))]);
    } else {
      frame();
    }
  }

  // What must hold after every frame; returns a description of the first fault.
  std::string check() const {
    if (GameManager* gm = GameManager::existing()) {
      if (gm->Ba < 0 || gm->Ba > gm->B1)
        return "Ba " + std::to_string(gm->Ba) + " over B1 " + std::to_string(gm->B1);
      long long mark = gm->B1 == 0 ? 0 : (10LL * gm->Ba) / gm->B1;
      if (mark < 0 || mark > 10) return "mark " + std::to_string(mark);
    }
    if (engine.scene_name() == "1r") {
      eng::GameObject* cam = camera();
      if (!cam) return "lesson without Main Camera";
      int scored = 0;
      for (const char* t : {"NewPref", "NewPref3", "NewPref4", "NewPref5", "NewPref6", "NewPref7",
                            "NewPref8", "NewPref9", "NewPref10", "NewPref11"}) {
        eng::Behaviour* b = cam->get_by_type(t);
        if (b && b->enabled()) ++scored;
      }
      if (scored != 1) return std::to_string(scored) + " enabled scored variants";
    }
    if (engine.objects().size() > 3000)
      return std::to_string(engine.objects().size()) + " live objects";
    return "";
  }
};

using testing_support::resident_kb;

TEST(Soak, RandomSessionOverEveryScene) {
  Session s;
  s.engine.load_scene("main");
  long answers = 0, right = 0;  // over the whole session, across the menu's resets
  int last_b1 = 0, last_ba = 0;
  const char* languages[] = {"ru", "de-DE", "it", "ar", "zh-CN", "fr", "pt-BR", "ko", "ja", "es"};
  // Long enough that the lessons, one scene of many, still take over 100 answers.
  while (s.engine.time().frame_count < 220000) {
    if (s.chance(0.002)) s.backend.set_language(languages[static_cast<int>(s.uniform(0, 9.999))]);
    if (s.chance(0.001)) GameManager::Instance().SetType(static_cast<int>(s.uniform(0, 3.999)));
    s.random_action();
    if (GameManager* gm = GameManager::existing()) {
      if (gm->B1 > last_b1) answers += gm->B1 - last_b1;
      if (gm->Ba > last_ba) right += gm->Ba - last_ba;
      last_b1 = gm->B1;
      last_ba = gm->Ba;
    }
    std::string fault = s.check();
    ASSERT_EQ(fault, "") << "at frame " << s.engine.time().frame_count << " in scene "
                         << s.engine.scene_name();
  }
  EXPECT_GT(s.counter.loads, 100);
  EXPECT_GT(s.counter.lessons, 20);
  for (const std::string& scene : s.scenes) EXPECT_GT(s.counter.visits[scene], 0) << scene;
  EXPECT_GT(answers, 100);
  EXPECT_GT(right, 10);
  std::printf("soak: %ld scene loads, %ld lessons, %ld answers, %ld right\n", s.counter.loads,
              s.counter.lessons, answers, right);
}

TEST(Soak, TenThousandExercisesHardlyGrowMemory) {
  if (!testing_support::kResidentMemoryIsTheGames)
    GTEST_SKIP() << "a sanitizer's shadow memory hides what the game itself holds";
  Session s;
  // The record keeps every answer by design, up to its bound; bounded at 500 here, so that
  // what grows is what the game would leak.
  GameContext::of(s.engine).recorder = std::make_shared<progress::Recorder>(
      std::make_shared<progress::AnswerRecord>(std::filesystem::path(), nullptr, 500));
  s.engine.load_scene("main");
  GameManager::Instance().SetF(0);  // the next exercise comes 2 s after a right answer
  auto run_exercises = [&](long n) {
    long target = s.counter.lessons + n;
    int level = 1;
    while (s.counter.lessons < target) {
      if (s.engine.scene_name() != "1r") {
        GameManager::Instance().SetType(level = level % 3 + 1);
        s.engine.load_scene("1r");
      }
      if (!s.answer_right()) s.frame(0.5);
      s.frame(0.5);  // real-time waits pass quickly with long frames
      ASSERT_EQ(s.check(), "");
    }
  };
  run_exercises(1000);  // warm up: banks, strings, the allocator's pools
  long before = resident_kb();
  run_exercises(10000);
  long grown = resident_kb() - before;
  EXPECT_LT(grown, 1024) << "resident memory grew by " << grown << " kB";
}

}  // namespace
