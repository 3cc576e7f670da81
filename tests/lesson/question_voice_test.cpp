// The question read aloud: which clips say a question in each language, that every question
// of every variant finds all of its clips, that the clips hold sound, and how the lesson plays
// them (after the prompt, one after another, again from the speaker button, not at all with
// the voices off).
#include "lesson/question_voice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/headless_game.h"
#include "lesson/board_layout.h"
#include "lesson/generators.h"
#include "platform/clip_length.h"
#include "platform/data_root.h"
#include "support/game_banks.h"

using namespace kidsums;
using lesson::SpokenQuestion;

namespace {

std::filesystem::path clip_file(const std::string& clip) {
  return eng::data_root() / "assets" / (clip + ".ogg");
}

// "7 and 2 sign" in language ja: q/ja/7 q/ja/and q/ja/2 q/ja/sign.
std::vector<std::string> words(DisplayLanguage lang, const std::string& spaced) {
  std::vector<std::string> out;
  std::istringstream in(spaced);
  for (std::string w; in >> w;) out.push_back(std::string("q/") + code(lang) + "/" + w);
  return out;
}

struct Sample {
  DisplayLanguage lang;
  int class_level;
  std::int32_t ds;
  const char* prim;      // as the generator writes it (the variant's own opening words)
  const char* expected;  // the clips' words, in order; "" for nothing said
};

using L = DisplayLanguage;

TEST(QuestionClipsTest, ASampleOfQuestionsInEachLanguageIsReadInItsOrder) {
  const Sample samples[] = {
      {L::English, 1, lesson::kAddition, "3 + 4 = ", "3 plus 4 ask"},
      {L::English, 1, lesson::kSubtraction, "9 - 5 = ", "9 minus 5 ask"},
      {L::English, 1, lesson::kInsertSign, "Insert sign 7 .. 2", "7 and 2 sign"},
      {L::English, 1, lesson::kMissingNumber,
       "Insert the missing number 0, 1, ..,3, 4, 5, 6, 7, 8, 9, 10, ",
       "missing 0 1 what 3 4 5 6 7 8 9 10"},
      {L::Japanese, 1, lesson::kInsertSign, "記号を挿入 7 .. 2", "7 and 2 sign"},
      {L::Japanese, 3, lesson::kMissingFactor, " x * 4 = 12", "what times 4 equals 12"},
      {L::Japanese, 3, lesson::kDivision, "108/12 = ", "108 divided 12 ask"},
      {L::Korean, 2, lesson::kMissingAddend, " x +5 = 12", "what plus 5 equals 12"},
      {L::Korean, 2, lesson::kInsertSign, "삽입 기호 5+3 .. 8", "5 plus 3 and 8 sign"},
      {L::Arabic, 3, lesson::kDivision, "12/3 = ", "12 divided 3 ask"},
      {L::Arabic, 3, lesson::kMissingDividend, " x / 3 = 4", "what divided 3 equals 4"},
      {L::Arabic, 1, lesson::kMissingNumber,
       "إدراج العدد المفقود 0, ..,2, 3, 4, 5, 6, 7, 8, 9, 10, ",
       "missing 0 what 2 3 4 5 6 7 8 9 10"},
      {L::Russian, 2, lesson::kSumAndDifference, "20+6-11 = ", "20 plus 6 minus 11 ask"},
      {L::German, 3, lesson::kSumOfThree, "32+52+9= ", "32 plus 52 plus 9 ask"},
      {L::ChineseSimplified, 3, lesson::kProduct, "3*22= ", "3 times 22 ask"},
      {L::French, 1, lesson::kInsertSign, "Insérer un signe 4 .. 4", "4 and 4 sign"},
      {L::Portuguese, 1, lesson::kAddition, "1 + 9 = ", "1 plus 9 ask"},
      {L::Italian, 3, lesson::kMissingFactor, " x * 9 = 81", "what times 9 equals 81"},
      // Nothing it cannot say in full: a number without a clip, a sign it does not know, a
      // gap outside a row or a comparison, no question at all.
      {L::English, 3, lesson::kSumOfThree, "109+1+1= ", ""},
      {L::English, 1, lesson::kAddition, "3 % 4 = ", ""},
      {L::English, 1, lesson::kAddition, "3 .. 4", ""},
      {L::English, 0, 0, "", ""},
  };
  const lesson::Banks& banks = *testing_support::game_banks();
  for (const Sample& s : samples) {
    SpokenQuestion q{&scored_variant(s.lang), s.class_level, s.ds, s.prim};
    EXPECT_EQ(lesson::question_clips(s.lang, q, banks), words(s.lang, s.expected))
        << to_string(s.lang) << ": \"" << s.prim << "\"";
  }
}

TEST(QuestionClipsTest, AWordProblemIsTheClipOfItsBankRowInTheBanksLanguage) {
  const lesson::Banks& banks = *testing_support::game_banks();
  for (L lang : {L::Japanese, L::Korean, L::Arabic, L::English}) {
    const std::string& row5 = banks.of(3, lang)[5].text;
    SpokenQuestion q{&scored_variant(lang), 3, lesson::kBankProblem, row5};
    EXPECT_EQ(lesson::question_clips(lang, q, banks), words(lang, "bank3_5")) << to_string(lang);
  }
  // A GUI variant poses the Russian problems.
  const std::string& row2 = banks.of(2, L::Russian)[2].text;
  SpokenQuestion gui{&lesson_variants()[1], 2, lesson::kBankProblem, row2};
  EXPECT_EQ(lesson::question_clips(L::Russian, gui, banks), words(L::Russian, "bank2_2"));
  SpokenQuestion unknown{&scored_variant(L::English), 2, lesson::kBankProblem, "no such row"};
  EXPECT_TRUE(lesson::question_clips(L::English, unknown, banks).empty());
}

// Every question every variant can pose, in the language it speaks: many of each class from
// the generators, and every bank row and every number that has a clip by construction.
TEST(QuestionClipsTest, EveryQuestionOfEveryVariantFindsAllItsClips) {
  const lesson::Banks& banks = *testing_support::game_banks();
  std::set<std::string> checked;
  auto expect_clips = [&](const std::vector<std::string>& clips, const std::string& where) {
    EXPECT_FALSE(clips.empty()) << where << ": nothing to say";
    for (const std::string& c : clips)
      if (checked.insert(c).second) {
        EXPECT_TRUE(std::filesystem::exists(clip_file(c))) << c;
      }
  };
  eng::Random random;
  random.seed(7);
  for (const LessonVariant& v : lesson_variants()) {
    DisplayLanguage lang = v.gui ? L::Russian : v.language;
    for (int level = 1; level <= 3; ++level)
      for (int i = 0; i < 4000; ++i) {
        lesson::Exercise e = lesson::generate(level, v, banks, random);
        expect_clips(
            lesson::question_clips(lang, {&v, level, e.ds, e.prim}, banks),
            std::string(v.type) + " class " + std::to_string(level) + " \"" + e.prim + "\"");
      }
  }
  for (L lang : kAllLanguages) {
    for (int level = 2; level <= 3; ++level) {
      const lesson::Bank& bank = banks.of(level, lang);
      for (const lesson::BankRow& row : bank)
        expect_clips(
            lesson::question_clips(
                lang, {&scored_variant(lang), level, lesson::kBankProblem, row.text}, banks),
            row.text);
    }
    for (int n = 0; n <= lesson::kHighestSpokenNumber; ++n)
      expect_clips(
          lesson::question_clips(
              lang, {&scored_variant(lang), 1, lesson::kAddition, std::to_string(n) + " + 0 = "},
              banks),
          std::to_string(n));
  }
}

// --- the lesson plays them

struct Event {
  int frame;
  double t;
  std::string clip;
};

struct Played {
  std::vector<Event> sounds;
  std::vector<nlohmann::json> events;
};

// A class-1 lesson in that language whose question is "3 + 4 = ", then the script's lines.
Played lesson_run(const char* tag, const std::string& then, bool voices = true) {
  auto context = std::make_shared<GameContext>();
  context->voices = voices;
  std::ostringstream trace;
  {
    HeadlessGame game(trace, context);
    // The class-1 generator draws the animal, the kind (1: a sum), then the two numbers.
    std::istringstream script(std::string(R"({"language": ")") + tag + R"("}
{"load": "main"}
{"frames": 2}
{"click": "Button1"}
{"draws": [0.0, 1.0, 3.0, 4.0]}
{"load": "1r"}
)" + then);
    std::ostringstream errors;
    EXPECT_EQ(game.runner.run(script, errors), 0) << errors.str();
  }
  Played run;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json ev = nlohmann::json::parse(line);
    if (ev["ev"] == "sound")
      run.sounds.push_back(
          {ev["frame"].get<int>(), ev["t"].get<double>(), ev["clip"].get<std::string>()});
    run.events.push_back(ev);
  }
  return run;
}

double seconds(const std::string& clip) {
  return eng::ogg_seconds(clip_file(clip));
}

TEST(QuestionVoiceTest, TheQuestionFollowsThePromptClipAfterClipWithoutGapOrOverlap) {
  for (auto [tag, lang] : {std::pair{"ja-JP", L::Japanese}, std::pair{"ar-EG", L::Arabic},
                           std::pair{"en-US", L::English}}) {
    Played run = lesson_run(tag, R"({"wait": 9})");
    const char* prompt = resources(lang).lesson_prompt;
    std::vector<std::string> expected = words(lang, "3 plus 4 ask");
    ASSERT_EQ(run.sounds.size(), 1 + expected.size()) << tag;
    EXPECT_EQ(run.sounds[0].clip, prompt);
    // The question starts in the first frame after the prompt has ended, then each clip is
    // reported in the first frame that starts after its own start: the one before's end.
    constexpr double kFrame = 1.0 / 60, kRounding = 1e-6;
    double starts = run.sounds[0].t + seconds(prompt);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Event& e = run.sounds[i + 1];
      EXPECT_EQ(e.clip, expected[i]) << tag;
      EXPECT_GE(e.t, starts - kRounding) << tag << " " << e.clip;
      EXPECT_LT(e.t, starts + kFrame + kRounding) << tag << " " << e.clip;
      starts = (i == 0 ? e.t : starts) + seconds(e.clip);
    }
  }
}

TEST(QuestionVoiceTest, TheSpeakerSaysItAgainFromTheStartAndASceneLoadEndsIt) {
  // Asked for during the prompt: it starts at once and not again after the prompt; asked for
  // again in the middle, it starts over; the menu ends it.
  Played run = lesson_run("ko-KR", R"({"frames": 5}
{"click": "QuestionVoice"}
{"wait": 0.9}
{"click": "QuestionVoice"}
{"wait": 0.5}
{"load": "main"}
{"wait": 5}
)");
  std::vector<std::string> clips;
  for (const Event& e : run.sounds) clips.push_back(e.clip);
  std::vector<std::string> q = words(L::Korean, "3 plus 4 ask");
  ASSERT_GE(clips.size(), 3u);
  EXPECT_EQ(clips[0], "zso/z_ko");
  EXPECT_EQ(clips[1], q[0]);
  // The second tap comes within the first 1.1 s: what was said before it is a beginning of
  // the question, and after it comes the question again from its start.
  std::size_t again = 2;
  while (again < clips.size() && clips[again] != q[0]) ++again;
  ASSERT_LT(again, clips.size());
  for (std::size_t i = 1; i < again; ++i) EXPECT_EQ(clips[i], q[i - 1]);
  // After the second start only 0.5 s pass before the menu: the question is cut short.
  EXPECT_LT(clips.size() - again, q.size());
  for (std::size_t i = again; i < clips.size(); ++i) EXPECT_EQ(clips[i], q[i - again]);
}

// A tap on a card while the question is read ends the reading: the answer's voice is heard
// alone. The speaker still reads it again afterwards.
TEST(QuestionVoiceTest, AnAnswerEndsTheReading) {
  Played run = lesson_run("en-US", R"({"frames": 5}
{"click": "QuestionVoice"}
{"frames": 2}
{"tap": "Ka7"}
{"wait": 4}
{"click": "QuestionVoice"}
{"wait": 4}
)");
  std::vector<std::string> clips;
  for (const Event& e : run.sounds) clips.push_back(e.clip);
  std::vector<std::string> q = words(L::English, "3 plus 4 ask");
  // The prompt, the first clip, the answer's voice (once per card) and its firework, then the
  // question whole.
  std::vector<std::string> expected = {"zso/z_", q[0], "yes_", "yes_", "yes_", "fx/firework"};
  expected.insert(expected.end(), q.begin(), q.end());
  EXPECT_EQ(clips, expected);
}

// An absent clip is reported and left out; the others follow each other as before.
TEST(QuestionVoiceTest, AnAbsentClipIsReportedAndTheRestIsSaid) {
  Played run = lesson_run("en-US", R"({"missing": ["q/en/plus"]}
{"wait": 6}
)");
  std::vector<std::string> clips;
  for (const Event& e : run.sounds) clips.push_back(e.clip);
  EXPECT_EQ(clips, (std::vector<std::string>{"zso/z_", "q/en/3", "q/en/4", "q/en/ask"}));
  ASSERT_EQ(run.sounds.size(), 4u);
  EXPECT_NEAR(run.sounds[2].t - run.sounds[1].t, seconds("q/en/3"), 1.0 / 60 + 1e-6);
  int missing = 0;
  for (const nlohmann::json& ev : run.events)
    if (ev["ev"] == "missing" && ev["path"] == "q/en/plus") ++missing;
  EXPECT_EQ(missing, 1);
}

TEST(QuestionVoiceTest, WithTheVoicesOffOnlyThePromptIsSpokenAndTheSpeakerIsHidden) {
  Played run = lesson_run("ja-JP", R"({"wait": 6}
{"dump": "scene"}
)",
                          false);
  ASSERT_EQ(run.sounds.size(), 1u);
  EXPECT_EQ(run.sounds[0].clip, "zso/z_ja");
  bool hidden = false;
  for (const nlohmann::json& ev : run.events)
    if (ev["ev"] == "hide" && ev["name"] == "Speaker") hidden = true;
  EXPECT_TRUE(hidden);
}

}  // namespace

namespace {

// The speaker button in every window shape: whole on the screen, on the board's top-right
// corner, clear of the home button, and at least an eighth of the shorter side or so wide.
TEST(QuestionVoiceTest, TheSpeakerStandsWholeOnTheBoardsCornerInEveryWindowShape) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{480, 800}, std::pair{1920, 1080},
                      std::pair{1024, 768}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::ostringstream trace;
    HeadlessGame game(trace);
    std::istringstream script(R"({"screen": [)" + std::to_string(w) + ", " + std::to_string(h) +
                              R"(]}
{"load": "main"}
{"frames": 2}
{"click": "Button1"}
{"load": "1r"}
{"frames": 2}
)");
    std::ostringstream errors;
    ASSERT_EQ(game.runner.run(script, errors), 0) << errors.str();
    eng::GameObject* speaker = game.engine.find("Speaker");
    eng::GameObject* home = game.engine.find("Home");
    eng::GameObject* board = game.engine.find(lesson::kBoardName);
    ASSERT_TRUE(speaker && speaker->button() && home && board);
    eng::Rect r = game.engine.ui_rect(speaker->button()->rect);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, static_cast<float>(w) + 0.5f);
    EXPECT_LE(r.y + r.h, static_cast<float>(h) + 0.5f);
    EXPECT_GE(r.w, 0.12f * static_cast<float>(std::min(w, h)) - 0.5f);
    eng::Rect hr = game.engine.ui_rect(home->button()->rect);
    EXPECT_TRUE(r.x >= hr.x + hr.w || hr.x >= r.x + r.w || r.y >= hr.y + hr.h || hr.y >= r.y + r.h);
    // The board's corner (y up in screen points) lies within the button.
    eng::Vec2 size = board->sprite()->size;
    eng::Vec3 corner =
        game.engine.world_to_screen_point(board->position() + eng::Vec3{size.x / 2, size.y / 2, 0});
    float cy = static_cast<float>(h) - corner.y;
    EXPECT_GE(std::min(corner.x, static_cast<float>(w) - 1), r.x);
    EXPECT_LE(cy, r.y + r.h);
    EXPECT_GE(std::max(cy, 0.f), r.y);
  }
}

}  // namespace
