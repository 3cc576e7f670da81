#include "platform/sdl/line_breaks.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace eng::sdl {

namespace {

// The classes of the pair table first, in its order; then those resolved before the look-up.
enum class Lb : std::uint8_t {
  OP,
  CL,
  CP,
  QU,
  GL,
  NS,
  EX,
  SY,
  IS,
  PR,
  PO,
  NU,
  AL,
  ID,
  IN,
  HY,
  BA,
  BB,
  B2,
  ZW,
  CM,
  WJ,
  H2,
  H3,
  JL,
  JV,
  JT,
  RI,
  BK,
  CR,
  LF,
  NL,
  SP,
  AI,
  SA,
  SG,
  XX,
  CJ,
  CB,
  HL,
  EB,
  EM,
  ZWJ
};
constexpr int kPairClasses = static_cast<int>(Lb::RI) + 1;

struct Range {
  char32_t lo, hi;
  Lb lb;
};
constexpr Range kRanges[] = {
#include "platform/sdl/line_break_table.inc"
};

Lb raw_class(char32_t c) {
  if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Lb::H2 : Lb::H3;
  auto it = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                             [](char32_t v, const Range& r) { return v < r.lo; });
  if (it == std::begin(kRanges)) return Lb::AL;
  --it;
  return c <= it->hi ? it->lb : Lb::AL;
}

// Classes the pair table has no row for, as libunibreak resolves them for a text of no
// language: small kana break like ideographs, emoji are ideographs, the joiner combines.
Lb resolved(Lb lb) {
  switch (lb) {
    case Lb::AI:
    case Lb::SA:
    case Lb::SG:
    case Lb::XX:
    case Lb::HL:
      return Lb::AL;
    case Lb::CJ:
    case Lb::EB:
    case Lb::EM:
      return Lb::ID;
    case Lb::CB:
      return Lb::B2;
    case Lb::ZWJ:
      return Lb::CM;
    default:
      return lb;
  }
}

// The pair table: what lies between a character of the row's class and one of the column's.
// '_' a break, '%' a break only after blanks, '^' never a break. '#' and '@' are combining marks:
// a break only after blanks; the mark then stands for a letter, as libunibreak 1.1 has it, but
// one right after an opening bracket ('@') joins the bracket.
constexpr std::array<const char*, kPairClasses> kPairs = {{
    //  OP CL CP QU GL NS EX SY IS PR PO NU AL ID IN HY BA BB B2 ZW CM WJ H2 H3 JL JV JT RI
    "^^^^^^^^^^^^^^^^^^^^@^^^^^^^",  // OP
    "_^^%%^^^^%%____%%__^#^______",  // CL
    "_^^%%^^^^%%%%__%%__^#^______",  // CP
    "^^^%%%^^^%%%%%%%%%%^#^%%%%%%",  // QU
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%%",  // GL
    "_^^%%%^^^______%%__^#^______",  // NS
    "_^^%%%^^^______%%__^#^______",  // EX
    "_^^%%%^^^__%___%%__^#^______",  // SY
    "_^^%%%^^^__%%__%%__^#^______",  // IS
    "%^^%%%^^^__%%%_%%__^#^%%%%%_",  // PR
    "%^^%%%^^^__%%__%%__^#^______",  // PO
    "%^^%%%^^^%%%%_%%%__^#^______",  // NU
    "%^^%%%^^^__%%_%%%__^#^______",  // AL
    "_^^%%%^^^_%___%%%__^#^______",  // ID
    "_^^%%%^^^_____%%%__^#^______",  // IN
    "_^^%_%^^^__%___%%__^#^______",  // HY
    "_^^%_%^^^______%%__^#^______",  // BA
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%%",  // BB
    "_^^%%%^^^______%%_^^#^______",  // B2
    "____________________^_______",  // ZW
    "%^^%%%^^^__%%_%%%__^#^______",  // CM
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%%",  // WJ
    "_^^%%%^^^_%___%%%__^#^___%%_",  // H2
    "_^^%%%^^^_%___%%%__^#^____%_",  // H3
    "_^^%%%^^^_%___%%%__^#^%%%%__",  // JL
    "_^^%%%^^^_%___%%%__^#^___%%_",  // JV
    "_^^%%%^^^_%___%%%__^#^____%_",  // JT
    "_^^%%%^^^______%%__^#^_____%",  // RI
}};

}  // namespace

std::vector<LineBreak> line_breaks(std::u32string_view text) {
  std::vector<LineBreak> out(text.size(), LineBreak::No);
  if (text.empty()) return out;
  // A hard break or a text's start: blanks there are glue, a line feed a mandatory break.
  auto start_class = [](Lb lb) {
    lb = resolved(lb);
    if (lb == Lb::LF || lb == Lb::NL) return Lb::BK;
    return lb == Lb::SP ? Lb::WJ : lb;
  };
  Lb cur = start_class(raw_class(text[0]));
  Lb last = cur, next = cur;
  for (std::size_t i = 1; i < text.size(); ++i) {
    last = i == 1 ? Lb::XX : next;
    next = raw_class(text[i]);
    LineBreak& brk = out[i - 1];
    if (cur == Lb::BK || (cur == Lb::CR && next != Lb::LF)) {
      brk = LineBreak::Must;
      cur = start_class(next);
      continue;
    }
    if (next == Lb::SP) continue;
    if (next == Lb::BK || next == Lb::NL || next == Lb::LF || next == Lb::CR) {
      cur = next == Lb::CR ? Lb::CR : Lb::BK;
      continue;
    }
    next = resolved(next);
    char rule = kPairs[static_cast<std::size_t>(cur)][static_cast<std::size_t>(next)];
    if (rule == '_' || (rule != '^' && last == Lb::SP)) brk = LineBreak::Allow;
    if (rule == '@' && last != Lb::SP) continue;  // the mark joins the opening bracket
    cur = next;
  }
  out.back() = LineBreak::Must;
  return out;
}

}  // namespace eng::sdl
