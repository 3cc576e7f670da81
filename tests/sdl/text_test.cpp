// Text layout: the face of each character, the visual order of a line, word wrapping.
#include <SDL.h>
#include <fribidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "lesson/word_banks.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/text_renderer.h"
#include "support/game_banks.h"

using namespace kidsums;

namespace {

using eng::sdl::Face;
using eng::sdl::Piece;

TEST(TextTest, TheScriptOfACharacterPicksItsFace) {
  struct Case {
    char32_t c;
    const char* lang;
    std::optional<Face> face;
  };
  const Case cases[] = {
      {U'한', "en", Face::CjkKR}, {U'か', "zh", Face::CjkJP}, {U'カ', "en", Face::CjkJP},
      {U'算', "zh", Face::CjkSC}, {U'算', "ja", Face::CjkJP}, {U'算', "ko", Face::CjkKR},
      {U'算', "en", Face::CjkSC}, {U'。', "ja", Face::CjkJP}, {U'ع', "ru", Face::Arabic},
      {U'ж', "ar", Face::Latin},  {U'é', "fr", Face::Latin},  {U'7', "ar", std::nullopt},
      {U'?', "ja", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::sdl::script_face(c.c, c.lang), c.face) << static_cast<std::uint32_t>(c.c);
}

TEST(TextTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
  std::string text = "a ж 算 한 😀";
  EXPECT_EQ(eng::sdl::u32_to_utf8(eng::sdl::utf8_to_u32(text)), text);
  EXPECT_EQ(eng::sdl::utf8_to_u32("a\xff"
                                  "b"),
            U"a\uFFFDb");
  EXPECT_EQ(eng::sdl::utf8_to_u32("\xe7\xae"), U"\uFFFD\uFFFD");
}

TEST(TextTest, SharedCharactersTakeTheFaceOfTheirTextAndMissingOnesFallBack) {
  eng::sdl::FontBook book;
  // "25 boards (1/12)": the digits stay with the Arabic face, which has no slash.
  std::u32string text = U"عند 25 (1/12)";
  std::vector<Face> faces = book.faces_for(text, "ar", false);
  ASSERT_EQ(faces.size(), text.size());
  EXPECT_EQ(faces[0], Face::Arabic);
  EXPECT_EQ(faces[4], Face::Arabic);  // "2"
  std::size_t slash = text.find(U'/');
  ASSERT_FALSE(book.file(Face::Arabic, false).path.empty());
  if (!book.has_char(Face::Arabic, false, U'/')) {
    EXPECT_EQ(faces[slash], Face::Latin);
  }
  EXPECT_TRUE(book.has_char(faces[slash], false, U'/'));
  // A text of digits and signs only takes the language's own face.
  std::vector<Face> sum = book.faces_for(U"7 + 5 = ?", "ja", false);
  EXPECT_EQ(sum[0], Face::CjkJP);
  EXPECT_EQ(book.faces_for(U"7 + 5", "de", false)[0], Face::Latin);
}

TEST(TextTest, FontconfigFindsTheNotoFaceOfEachScript) {
  eng::sdl::FontBook book;
  const std::pair<Face, const char*> wanted[] = {{Face::Latin, "Noto Sans"},
                                                 {Face::Arabic, "Noto Sans Arabic"},
                                                 {Face::CjkSC, "Noto Sans CJK SC"},
                                                 {Face::CjkJP, "Noto Sans CJK JP"},
                                                 {Face::CjkKR, "Noto Sans CJK KR"}};
  for (auto [face, family] : wanted)
    for (bool bold : {false, true}) {
      const auto& f = book.file(face, bold);
      EXPECT_EQ(f.family, family) << f.path;
      EXPECT_FALSE(f.path.empty());
    }
}

std::u32string joined(const std::vector<Piece>& pieces) {
  std::u32string s;
  for (const Piece& p : pieces) s += p.text + U"|";
  return s;
}

TEST(TextTest, ArabicRunsRightToLeftWithItsNumbersInPlace) {
  // Logical order: word1 25 word2. On screen, right to left: word1 at the right, then the
  // number read left to right, then word2 at the left.
  std::u32string line = U"عند 25 لوحًا";
  std::vector<Face> faces(line.size(), Face::Arabic);
  std::vector<Piece> pieces = eng::sdl::visual_pieces(line, faces);
  ASSERT_EQ(pieces.size(), 3u) << eng::sdl::u32_to_utf8(joined(pieces));
  EXPECT_EQ(pieces[0].text, U" لوحًا");
  EXPECT_TRUE(pieces[0].rtl);
  EXPECT_EQ(pieces[1].text, U"25");
  EXPECT_FALSE(pieces[1].rtl);
  EXPECT_EQ(pieces[2].text, U"عند ");
  EXPECT_TRUE(pieces[2].rtl);
}

TEST(TextTest, LeftToRightLinesStayInOrderAndSplitWhereTheFaceChanges) {
  std::u32string line = U"5 + 3 = 8";
  std::vector<Piece> pieces =
      eng::sdl::visual_pieces(line, std::vector<Face>(line.size(), Face::Latin));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], (Piece{line, Face::Latin, false}));

  std::u32string mixed = U"ab算c";
  std::vector<Face> faces = {Face::Latin, Face::Latin, Face::CjkSC, Face::Latin};
  EXPECT_EQ(joined(eng::sdl::visual_pieces(mixed, faces)), U"ab|算|c|");
  // An Arabic word inside a German sentence is reversed on its own.
  std::u32string embedded = U"Das ist عند hier";
  std::vector<Piece> e =
      eng::sdl::visual_pieces(embedded, std::vector<Face>(embedded.size(), Face::Latin));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].text, U"Das ist ");
  EXPECT_TRUE(e[1].rtl);
  EXPECT_EQ(e[2].text, U" hier");
  EXPECT_TRUE(eng::sdl::visual_pieces(U"", {}).empty());
}

TEST(TextTest, ArithmeticInsideArabicReadsLeftToRightAsTheCardsDo) {
  const struct {
    std::u32string line;
    std::u32string expression;
  } cases[] = {
      {U"إدراج علامة 7 .. 2", U"7 .. 2"},
      {U"إدراج علامة 9+3 .. 20", U"9+3 .. 20"},
      {U"إدراج علامة 10 .. 10", U"10 .. 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(eng::sdl::u32_to_utf8(c.line));
    std::vector<Piece> pieces =
        eng::sdl::visual_pieces(c.line, std::vector<Face>(c.line.size(), Face::Arabic));
    // The expression is one left-to-right piece at the left end, the words right of it.
    ASSERT_EQ(pieces.size(), 2u) << eng::sdl::u32_to_utf8(joined(pieces));
    EXPECT_EQ(pieces[0], (Piece{c.expression, Face::Arabic, false}));
    EXPECT_EQ(pieces[1], (Piece{U"إدراج علامة ", Face::Arabic, true}));
  }
}

// Arabic letters take the Arabic face, everything else the Latin one: the pieces split where
// the face changes, which must not change their order.
std::vector<Face> arabic_or_latin(std::u32string_view line) {
  std::vector<Face> faces;
  for (char32_t c : line) faces.push_back(c >= 0x600 && c <= 0x6FF ? Face::Arabic : Face::Latin);
  return faces;
}

// The characters of a line from left to right on the screen, as FriBidi's own reordering
// puts them.
std::u32string fribidi_screen_order(std::u32string_view line) {
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_ON;
  EXPECT_NE(
      fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()),
      0);
  std::vector<FriBidiStrIndex> map(chars.size());
  std::iota(map.begin(), map.end(), 0);
  EXPECT_NE(fribidi_reorder_line(0, types.data(), n, 0, base, levels.data(), nullptr, map.data()),
            0);
  std::u32string order;
  for (FriBidiStrIndex logical : map) order += line[static_cast<std::size_t>(logical)];
  return order;
}

// The same from the pieces: the shaper draws a right-to-left piece's characters reversed.
std::u32string screen_order(const std::vector<Piece>& pieces) {
  std::u32string order;
  for (const Piece& p : pieces) {
    if (p.rtl)
      order.append(p.text.rbegin(), p.text.rend());
    else
      order += p.text;
  }
  return order;
}

// Lines without an arithmetic expression (which the layout isolates on purpose) stand on the
// screen as FriBidi orders them, up to four levels deep and where the lowest odd level is above
// the paragraph's: every level from the highest down to the lowest odd one is reversed.
TEST(TextTest, MixedDirectionLinesStandInTheOrderFriBidiGivesThem) {
  const std::u32string lines[] = {
      U"عند 25 لوحًا",                   // levels 1, 2
      U"Das ist عند hier 7",            // 0, 1
      U"عند hello world 12 لوحًا",       // 1, 2: Latin and digits inside Arabic
      U"لدى سارة 3 tulips و 12 roses",  // 1, 2, ending in Latin
      // An English isolate inside Arabic with an Arabic isolate inside it: 1, 2, 3, 4.
      U"عند \u2066abc \u2067لوحًا 7\u2069 def\u2069 نعم",
      // Embeddings in a German line: 0, 1, 2.
      U"abc \u202Bعند \u202Adef 5\u202C لوحًا\u202C ghi",
      // 0, 2, 3, 4: no level 1, the lowest odd level is 3.
      U"a \u202Ab \u202Bعند 5\u202C c\u202C d",
      // Arabic embedded in Arabic twice: 1, 3, 5.
      U"ا \u202Bب \u202Bج\u202C د\u202C ه",
  };
  for (const std::u32string& line : lines) {
    SCOPED_TRACE(eng::sdl::u32_to_utf8(line));
    std::vector<Piece> pieces = eng::sdl::visual_pieces(line, arabic_or_latin(line));
    EXPECT_EQ(eng::sdl::u32_to_utf8(screen_order(pieces)),
              eng::sdl::u32_to_utf8(fribidi_screen_order(line)))
        << eng::sdl::u32_to_utf8(joined(pieces));
  }
}

// Worked by hand: in "نعم hello 3+4 لا" the paragraph is Arabic (level 1), "hello" and the
// isolated "3+4" are at level 2 and the blanks between them at level 1; reversing level 2 keeps
// each Latin run as it is, reversing level 1 turns the line round.
TEST(TextTest, AnExpressionAndALatinWordInsideArabicKeepTheirOwnOrder) {
  std::u32string line = U"نعم hello 3+4 لا";
  EXPECT_EQ(eng::sdl::visual_pieces(line, arabic_or_latin(line)),
            (std::vector<Piece>{{U"لا", Face::Arabic, true},
                                {U" ", Face::Latin, true},
                                {U"3+4", Face::Latin, false},
                                {U" ", Face::Latin, true},
                                {U"hello", Face::Latin, false},
                                {U" ", Face::Latin, true},
                                {U"نعم", Face::Arabic, true}}));
}

TEST(TextTest, ArithmeticExpressionsAreNumbersJoinedBySigns) {
  using Spans = std::vector<std::pair<std::size_t, std::size_t>>;
  const struct {
    std::u32string text;
    Spans spans;
  } cases[] = {
      {U"a 7 .. 2", {{2, 8}}},
      {U"9+3 .. 20 x", {{0, 9}}},
      {U"3+4+5 = ", {{0, 5}}},
      {U"12 / 3 = 4", {{0, 10}}},
      {U"في 1/12 يوم", {{3, 7}}},
      {U"25 boards. 5 more", {}},  // a full stop is no sign
      {U"0, 1, 2, ..,4", {}},      // a row of numbers is no expression
      {U"- 15 m - 11 m", {}},
      {U"2-mal", {}},
      {U"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::sdl::arithmetic_spans(c.text), c.spans) << eng::sdl::u32_to_utf8(c.text);
}

// Draws an Arabic sign exercise and finds, by changing one number at a time, the columns that
// each number takes in the picture.
TEST(TextTest, TheDrawnArabicSignExerciseShowsItsFirstNumberLeftOfItsSecond) {
  eng::sdl::TextRenderer renderer([](const std::string&) {});
  auto draw = [&](const std::string& text) {
    eng::sdl::DrawItem item;
    item.kind = eng::sdl::DrawItem::Kind::Text;
    item.what = text;
    item.font_size = 40;
    item.wrap = false;
    item.rect = {0, 0, 800, 100};
    return renderer.render(item, "ar");
  };
  // The columns in which two pictures of the same size differ.
  auto differing_columns = [](SDL_Surface* a, SDL_Surface* b) {
    std::vector<int> cols;
    EXPECT_EQ(a->w, b->w);
    EXPECT_EQ(a->h, b->h);
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int x = 0; x < std::min(a->w, b->w); ++x)
      for (int y = 0; y < std::min(a->h, b->h); ++y) {
        auto pa = static_cast<const std::uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
        auto pb = static_cast<const std::uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
        if (pa != pb) {
          cols.push_back(x);
          break;
        }
      }
    SDL_UnlockSurface(a);
    SDL_UnlockSurface(b);
    return cols;
  };
  SDL_Surface* base = draw("إدراج علامة 7 .. 1");
  SDL_Surface* first = draw("إدراج علامة 3 .. 1");
  SDL_Surface* second = draw("إدراج علامة 7 .. 4");
  ASSERT_TRUE(base && first && second) << "no font";
  ASSERT_EQ(base->format->BytesPerPixel, 4);
  std::vector<int> first_cols = differing_columns(base, first);
  std::vector<int> second_cols = differing_columns(base, second);
  ASSERT_FALSE(first_cols.empty());
  ASSERT_FALSE(second_cols.empty());
  EXPECT_LT(first_cols.back(), second_cols.front());
  for (SDL_Surface* s : {base, first, second}) SDL_FreeSurface(s);
}

TEST(TextTest, WrappingBreaksWhereTheLineBreakingRulesAllow) {
  auto count = [](std::u32string_view s) { return static_cast<float>(s.size()); };
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {U"aa bb cc", 5, {U"aa bb", U"cc"}},
      {U"aa bb cc", 0, {U"aa bb cc"}},
      {U"aa\nbb cc", 100, {U"aa", U"bb cc"}},
      {U"aa  bb", 3, {U"aa", U"bb"}},
      {U"averylongword x", 4, {U"averylongword", U"x"}},
      {U"", 10, {U""}},
      {U"今日は晴れです。", 3, {U"今日は", U"晴れで", U"す。"}},
      // No line starts with a small kana, the prolonged sound mark or closing punctuation.
      {U"ジュースです", 1, {U"ジュー", U"ス", U"で", U"す"}},
      {U"ちょっと、まって。", 2, {U"ちょっ", U"と、", U"まっ", U"て。"}},
      // None ends with an opening bracket; none starts with a closing one or "？！".
      {U"他说「好」（对）？！", 2, {U"他说", U"「好」", U"（对）？！"}},
      // French: "?", "!", ":", ";" and "»" stay on the line of the word before their blank, "«"
      // on that of the word after it.
      {U"Combien ? Deux ! « Oui »", 9, {U"Combien ?", U"Deux !", U"« Oui »"}},
      {U"Calcule : 7 ; bien", 1, {U"Calcule :", U"7 ;", U"bien"}},
      // Korean words are broken only at blanks; numbers stay with their counter.
      {U"널빤지가 25개 있어요", 3, {U"널빤지가", U"25개", U"있어요"}},
      // An expression is never broken.
      {U"إدراج علامة 9+3 .. 20", 4, {U"إدراج", U"علامة", U"9+3 .. 20"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::sdl::wrap_lines(c.text, c.width, count), c.lines)
        << eng::sdl::u32_to_utf8(c.text);
}

// Every word problem of the Japanese, Chinese and French banks, wrapped at every width from
// two characters up: no line starts with a mark that must not start one, and none ends with
// an opening bracket.
TEST(TextTest, WrappedWordProblemsKeepTheirScriptsLineRules) {
  const std::u32string never_first_cjk =
      U"、。，．？！）」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
  const std::u32string never_last_cjk = U"（「『【〈《";
  const std::u32string never_first_fr = U"?!:;»";
  const struct {
    DisplayLanguage lang;
    const std::u32string& first;
    std::u32string last;
  } cases[] = {
      {DisplayLanguage::Japanese, never_first_cjk, never_last_cjk},
      {DisplayLanguage::ChineseSimplified, never_first_cjk, never_last_cjk},
      {DisplayLanguage::French, never_first_fr, U""},
  };
  auto count = [](std::u32string_view s) { return static_cast<float>(s.size()); };
  for (const auto& c : cases)
    for (int level : {2, 3})
      for (const lesson::BankRow& row : testing_support::game_banks()->of(level, c.lang)) {
        std::u32string text = eng::sdl::utf8_to_u32(row.text);
        for (int width = 2; width < static_cast<int>(text.size()); ++width) {
          std::vector<std::u32string> lines =
              eng::sdl::wrap_lines(text, static_cast<float>(width), count);
          for (std::size_t i = 1; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].empty());
            ASSERT_EQ(c.first.find(lines[i].front()), std::u32string::npos)
                << row.text << " at width " << width << ", line " << i;
            ASSERT_EQ(c.last.find(lines[i - 1].back()), std::u32string::npos)
                << row.text << " at width " << width << ", line " << i - 1;
          }
        }
      }
}

}  // namespace
