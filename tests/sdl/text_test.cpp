// Text layout: the face of each character, the visual order of a line, word wrapping.
#include <gtest/gtest.h>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"

namespace {

using eng::sdl::Face;
using eng::sdl::Piece;

TEST(TextTest, TheScriptOfACharacterPicksItsFace) {
  struct Case {
    char32_t c;
    DisplayLanguage lang;
    std::optional<Face> face;
  };
  const Case cases[] = {
      {U'한', DisplayLanguage::English, Face::CjkKR},
      {U'か', DisplayLanguage::ChineseSimplified, Face::CjkJP},
      {U'カ', DisplayLanguage::English, Face::CjkJP},
      {U'算', DisplayLanguage::ChineseSimplified, Face::CjkSC},
      {U'算', DisplayLanguage::Japanese, Face::CjkJP},
      {U'算', DisplayLanguage::Korean, Face::CjkKR},
      {U'算', DisplayLanguage::English, Face::CjkSC},
      {U'。', DisplayLanguage::Japanese, Face::CjkJP},
      {U'ع', DisplayLanguage::Russian, Face::Arabic},
      {U'ж', DisplayLanguage::Arabic, Face::Latin},
      {U'é', DisplayLanguage::French, Face::Latin},
      {U'7', DisplayLanguage::Arabic, std::nullopt},
      {U'?', DisplayLanguage::Japanese, std::nullopt},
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
  std::vector<Face> faces = book.faces_for(text, DisplayLanguage::Arabic, false);
  ASSERT_EQ(faces.size(), text.size());
  EXPECT_EQ(faces[0], Face::Arabic);
  EXPECT_EQ(faces[4], Face::Arabic);  // "2"
  std::size_t slash = text.find(U'/');
  ASSERT_TRUE(book.file(Face::Arabic, false).chars);
  if (!book.has_char(Face::Arabic, false, U'/')) {
    EXPECT_EQ(faces[slash], Face::Latin);
  }
  EXPECT_TRUE(book.has_char(faces[slash], false, U'/'));
  // A text of digits and signs only takes the language's own face.
  std::vector<Face> sum = book.faces_for(U"7 + 5 = ?", DisplayLanguage::Japanese, false);
  EXPECT_EQ(sum[0], Face::CjkJP);
  EXPECT_EQ(book.faces_for(U"7 + 5", DisplayLanguage::German, false)[0], Face::Latin);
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

TEST(TextTest, WrappingBreaksAtBlanksBetweenCjkCharactersAndAtLineBreaks) {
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
      {U"今日は晴れです。", 3, {U"今日は", U"晴れで", U"す。"}},
      {U"", 10, {U""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::sdl::wrap_lines(c.text, c.width, count), c.lines)
        << eng::sdl::u32_to_utf8(c.text);
}

}  // namespace
