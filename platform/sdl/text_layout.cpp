#include "platform/sdl/text_layout.h"

#include <fribidi.h>

#include <algorithm>

namespace eng::sdl {

namespace {

struct Run {
  std::size_t begin, end;
  FriBidiLevel level;
  Face face;
};

bool cjk_breakable(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Closing marks that must not start a line.
bool no_break_before(char32_t c) {
  static const std::u32string_view marks = U"、。，．！？：；）」』】〉》…ー!?.,:;)";
  return marks.find(c) != std::u32string_view::npos;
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
  for (std::size_t i = 1; i < para.size(); ++i) {
    bool after_blank = para[i - 1] == U' ' && para[i] != U' ';
    bool cjk = (cjk_breakable(para[i - 1]) || cjk_breakable(para[i])) && para[i] != U' ' &&
               !no_break_before(para[i]);
    if (after_blank || cjk) breaks.push_back(i);
  }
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
  auto n = static_cast<FriBidiStrIndex>(line.size());
  if (n == 0) return pieces;
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_ON;  // the first strong letter decides
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
    std::fill(levels.begin(), levels.end(), FriBidiLevel{0});

  // Runs of one level and one face, in logical order.
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!runs.empty() && runs.back().level == levels[i] && runs.back().face == faces[i])
      runs.back().end = i + 1;
    else
      runs.push_back({i, i + 1, levels[i], faces[i]});
  }
  // Reorders the runs: from the highest level down to the lowest odd one, every stretch of
  // runs at that level or above is reversed.
  FriBidiLevel highest = 0, lowest_odd = 255;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowest_odd = std::min(lowest_odd, r.level);
  }
  for (int level = highest; level >= lowest_odd && level > 0; --level) {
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
