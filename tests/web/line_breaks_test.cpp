// The browser's line breaker gives what libunibreak gives the desktop: on every text the game
// shows in every language, and on short random texts of the characters those texts use.
#include "platform/sdl/line_breaks.h"

#include <gtest/gtest.h>
#include <linebreak.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game_texts.h"
#include "platform/sdl/fonts.h"

namespace {

using eng::sdl::LineBreak;

// "a b|c": the text with a bar wherever a line may break after a character.
std::string marked(std::u32string_view text, const std::vector<char>& breaks) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 < text.size() && breaks[i] == LINEBREAK_ALLOWBREAK) out += U'|';
  }
  return eng::sdl::u32_to_utf8(out);
}

std::vector<char> libunibreak(std::u32string_view text) {
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<utf32_t> chars(text.begin(), text.end());
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(chars.data(), chars.size(), nullptr, breaks.data());
  return breaks;
}

std::vector<char> own(std::u32string_view text) {
  std::vector<char> out;
  for (LineBreak b : eng::sdl::line_breaks(text)) out.push_back(static_cast<char>(b));
  return out;
}

void expect_same(std::u32string_view text, const std::string& where) {
  EXPECT_EQ(marked(text, own(text)), marked(text, libunibreak(text))) << where;
}

std::set<char32_t> game_chars() {
  std::set<char32_t> chars;
  for (kidsums::DisplayLanguage lang : kidsums::kAllLanguages)
    for (const std::string& t : kidsums::game_texts(lang))
      for (char32_t c : eng::sdl::utf8_to_u32(t)) chars.insert(c);
  return chars;
}

TEST(LineBreaksTest, EveryTextOfEveryLanguage) {
  int texts = 0;
  for (kidsums::DisplayLanguage lang : kidsums::kAllLanguages)
    for (const std::string& t : kidsums::game_texts(lang)) {
      expect_same(eng::sdl::utf8_to_u32(t), std::string(kidsums::to_string(lang)) + ": " + t);
      ++texts;
    }
  EXPECT_GT(texts, 1000);  // the banks and the scenes were read
}

// Pairs and short runs the texts may not hold yet: new words of a bank, a new label.
TEST(LineBreaksTest, RandomTextsOfTheGamesCharacters) {
  std::set<char32_t> set = game_chars();
  // Marks, quotes, brackets and signs a translation may bring.
  for (char32_t c :
       std::u32string_view(U"«»‹›「」『』、。！？：；“”‘’…—–-()[]{}%/ \n×÷−+=<>.,!?:;'\"ー"
                           U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ\u00A0\u200B\u2060"))
    set.insert(c);
  std::vector<char32_t> chars(set.begin(), set.end());
  std::mt19937 random(1);
  for (int i = 0; i < 100000; ++i) {
    std::u32string text(2 + random() % 6, U' ');
    for (char32_t& c : text) c = chars[random() % chars.size()];
    expect_same(text, "random text " + std::to_string(i));
    if (HasFailure()) break;  // one text is enough to show the fault
  }
}

// Where the breaks fall, for the cases the layout relies on.
TEST(LineBreaksTest, BreaksWhereTheRulesPutThem) {
  struct Case {
    const char32_t* text;
    const char* breaks;
  };
  const Case cases[] = {
      {U"Wie viele Äpfel?", "Wie |viele |Äpfel?"},
      {U"7 + 5 = ?", "7 |+ |5 |= ?"},  // the layout joins arithmetic itself
      {U"«Oui» dit-il.", "«Oui» |dit-|il."},
      {U"1,5 kg (neu)", "1,5 |kg |(neu)"},
      {U"りんごが3こ、", "り|ん|ご|が|3|こ、"},
      {U"사과 3개", "사|과 |3|개"},
      {U"كم تفاحة؟", "كم |تفاحة؟"},
      {U"a\nb", "a\nb"},  // a mandatory break is not a choice
  };
  for (const Case& c : cases) {
    std::u32string_view text = c.text;
    EXPECT_EQ(marked(text, own(text)), c.breaks);
  }
}

}  // namespace
