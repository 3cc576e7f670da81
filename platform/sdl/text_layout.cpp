#include "platform/sdl/text_layout.h"

#include <fribidi.h>
#ifdef KIDSUMS_UNIBREAK
#include <linebreak.h>
#endif

#include <algorithm>
#include <limits>

#include "platform/sdl/line_breaks.h"

namespace eng::sdl {

namespace {

struct Run {
  std::size_t begin, end;
  FriBidiLevel level;
  Face face;
};

bool is_digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Signs that join numbers into one expression: "7 .. 2", "9+3 .. 20", "1/12".
bool is_operator(char32_t c) {
  static const std::u32string_view signs = U"+-\u2212*/\u00D7\u00F7=<>";
  return signs.find(c) != std::u32string_view::npos;
}

// Japanese small kana and the prolonged sound mark (class CJ) must not start a line: the
// strict Japanese rule. The library breaks before them as it does before any ideograph.
bool is_small_kana(char32_t c) {
  static const std::u32string_view kana =
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C"
      U"\uFF6D\uFF6E\uFF6F\uFF70";
  return kana.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);
}

bool is_hangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

// The line-break opportunities of a paragraph: can[i] when a line may start at character i.
// UAX #14 from libunibreak (in the browser, line_breaks() gives the same), tailored where it allows
// what the texts must not do: a break before a small kana; a break at the blank inside French
// guillemets ("« Oui »"), which it treats as quotation marks of either side; a break between any
// two Korean syllables (Korean puts blanks between its words, and a word split over two lines is
// hard for a child to read); and a break inside an arithmetic expression.
std::vector<bool> break_opportunities(std::u32string_view para) {
  std::vector<bool> can(para.size(), false);
  if (para.size() < 2) return can;
  std::vector<bool> allowed(para.size());  // a break after character i
#ifdef KIDSUMS_UNIBREAK
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<utf32_t> chars(para.begin(), para.end());
  std::vector<char> brks(para.size());
  set_linebreaks_utf32(chars.data(), chars.size(), nullptr, brks.data());
  for (std::size_t i = 0; i < para.size(); ++i) allowed[i] = brks[i] == LINEBREAK_ALLOWBREAK;
#else
  std::vector<LineBreak> brks = line_breaks(para);
  for (std::size_t i = 0; i < para.size(); ++i) allowed[i] = brks[i] == LineBreak::Allow;
#endif
  for (std::size_t i = 1; i < para.size(); ++i) {
    bool hangul_word = (is_hangul(para[i - 1]) || is_hangul(para[i])) && para[i - 1] != U' ';
    std::size_t before = i - 1;  // the last character before the blanks ahead of i
    while (before > 0 && para[before] == U' ') --before;
    bool in_guillemets =
        para[i] == U'»' || para[i] == U'›' || para[before] == U'«' || para[before] == U'‹';
    can[i] = allowed[i - 1] && !is_small_kana(para[i]) && !hangul_word && !in_guillemets;
  }
  for (auto [begin, end] : arithmetic_spans(para))
    for (std::size_t i = begin + 1; i < end; ++i) can[i] = false;
  return can;
}

std::u32string_view trim(std::u32string_view s) {
  while (!s.empty() && s.front() == U' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
  return s;
}

void wrap_paragraph(std::u32string_view para, float max_width,
                    const std::function<float(std::u32string_view)>& width,
                    std::vector<std::u32string>& out) {
  std::vector<std::size_t> breaks;
  std::vector<bool> can = break_opportunities(para);
  for (std::size_t i = 1; i < para.size(); ++i)
    if (can[i]) breaks.push_back(i);
  breaks.push_back(para.size());
  std::size_t start = 0, end = 0;
  for (std::size_t b : breaks) {
    if (end == start || width(trim(para.substr(start, b - start))) <= max_width) {
      end = b;
      continue;
    }
    out.emplace_back(trim(para.substr(start, end - start)));
    start = end;
    end = b;
  }
  out.emplace_back(trim(para.substr(start)));
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> arithmetic_spans(std::u32string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t i = 0;
  auto skip_blanks = [&](std::size_t k) {
    while (k < text.size() && text[k] == U' ') ++k;
    return k;
  };
  while (i < text.size()) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t begin = i, end = i;
    int signs = 0;
    while (true) {
      while (end < text.size() && is_digit(text[end])) ++end;
      // A sign is one operator or two dots or more, with blanks around it.
      std::size_t k = skip_blanks(end);
      std::size_t sign = k;
      if (k < text.size() && is_operator(text[k]))
        ++k;
      else
        while (k < text.size() && text[k] == U'.') ++k;
      if (k == sign || (k - sign == 1 && text[sign] == U'.')) break;
      k = skip_blanks(k);
      if (k >= text.size() || !is_digit(text[k])) break;
      ++signs;
      end = k;
    }
    if (signs > 0) spans.emplace_back(begin, end);
    i = end;
  }
  return spans;
}

std::vector<std::u32string> wrap_lines(std::u32string_view text, float max_width,
                                       const std::function<float(std::u32string_view)>& width) {
  std::vector<std::u32string> lines;
  std::size_t from = 0;
  while (true) {
    std::size_t nl = text.find(U'\n', from);
    std::u32string_view para = text.substr(from, nl == std::u32string_view::npos ? nl : nl - from);
    if (max_width > 0)
      wrap_paragraph(para, max_width, width, lines);
    else
      lines.emplace_back(para);
    if (nl == std::u32string_view::npos) break;
    from = nl + 1;
  }
  return lines;
}

std::vector<Piece> visual_pieces(std::u32string_view line, const std::vector<Face>& faces) {
  std::vector<Piece> pieces;
  if (line.empty()) return pieces;
  // Each expression is wrapped in a left-to-right isolate (LRI ... PDI) for the bidi
  // algorithm; the marks are dropped again before the runs are made.
  std::vector<FriBidiChar> chars;
  std::vector<std::size_t> at;  // the index in chars of each character of the line
  chars.reserve(line.size() + 8);
  std::size_t next = 0;
  auto copy_until = [&](std::size_t end) {
    for (; next < end; ++next) {
      at.push_back(chars.size());
      chars.push_back(line[next]);
    }
  };
  for (auto [begin, end] : arithmetic_spans(line)) {
    copy_until(begin);
    chars.push_back(0x2066);
    copy_until(end);
    chars.push_back(0x2069);
  }
  copy_until(line.size());
  auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> all_levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_ON;  // the first strong letter decides
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                           all_levels.data()))
    std::fill(all_levels.begin(), all_levels.end(), FriBidiLevel{0});
  std::vector<FriBidiLevel> levels(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) levels[i] = all_levels[at[i]];

  // Runs of one level and one face, in logical order.
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!runs.empty() && runs.back().level == levels[i] && runs.back().face == faces[i])
      runs.back().end = i + 1;
    else
      runs.push_back({i, i + 1, levels[i], faces[i]});
  }
  // Reorders the runs (rule L2): from the highest level down to the lowest odd one, every
  // stretch of runs at that level or above is reversed; a line without an odd level stays as
  // it is. The bounds are ints: FriBidiLevel is a signed char, where 255 is -1.
  int highest = 0, lowest_odd = std::numeric_limits<int>::max();
  for (const Run& r : runs) {
    highest = std::max<int>(highest, r.level);
    if (r.level % 2 == 1) lowest_odd = std::min<int>(lowest_odd, r.level);
  }
  for (int level = highest; level >= lowest_odd; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  for (const Run& r : runs)
    pieces.push_back(
        {std::u32string(line.substr(r.begin, r.end - r.begin)), r.face, r.level % 2 == 1});
  return pieces;
}

}  // namespace eng::sdl
