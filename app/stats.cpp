/*
 * Draws N exercises from the lesson generator and prints how often each listed kind and word bank
 * row came up beside its exact chance. The weights are written out here apart from the generator,
 * so a change to its odds must be repeated in them. Bad arguments end with status 2 and unreadable
 * banks with 1, both before any table is printed.
 */
#include "app/stats.h"

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <utility>

#include "lesson/generators.h"
#include "lesson/lesson_variant.h"
#include "lesson/word_banks.h"
#include "platform/random.h"
#include "state/display_language.h"

using namespace kidsums;

namespace {

// The exact chance of each kind of a class level's scored generator.
std::vector<std::pair<int, double>> kind_weights(int level) {
  // The shares of a class add up to its divisor, so the exact column sums to 1: for class 1, 0.9 +
  // 1 + 2 + 0.9 = 4.8.
  switch (level) {
    case 1:
      return {{-2, 0.9 / 4.8}, {-1, 1 / 4.8}, {0, 2 / 4.8}, {1, 0.9 / 4.8}};
    case 2:
      return {{-1, 0.9 / 5.8}, {0, 2 / 5.8}, {1, 1 / 5.8}, {4, 1 / 5.8}, {7, 0.9 / 5.8}};
    default: {
      std::vector<std::pair<int, double>> w;
      for (int k = 0; k <= 5; ++k) w.push_back({k, 1 / 6.9});
      w.push_back({6, 0.9 / 6.9});
      return w;
    }
  }
}

// The exact chance of each bank row, given a word problem: all rows alike but the last,
// which has 0.9 of a share (rows drawn from [0, rows - 0.1]).
double row_weight(int row, int rows) {
  // With 10 rows the span is 9.9: the first nine get 1 / 9.9, about 0.101, and the last 0.9 / 9.9,
  // about 0.091.
  double span = rows - 0.1;
  return (row == rows - 1 ? 0.9 : 1.0) / span;
}

bool parse_int(const std::string& s, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check refuses trailing text such as "12x", where from_chars alone would succeed with
  // 12.
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

int run_stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  long long level = 0, n = 0;
  if (args.size() != 3 || !parse_int(args[0], level) || level < 1 || level > 3 || args[1].empty() ||
      !parse_int(args[2], n) || n < 1) {
    err << "usage: kidsums --stats CLASS LANG N   CLASS 1 to 3, LANG a locale tag (de, pt-BR), "
           "N exercises (at least 1)\n";
    return 2;
  }
  std::shared_ptr<const lesson::Banks> banks;
  try {
    banks = lesson::load_game_banks();
  } catch (const lesson::BankError& e) {
    err << "kidsums: " << e.what() << '\n';
    return 1;
  }
  const LessonVariant& v = scored_variant(language_of_tag(args[1]));
  eng::Random random;
  // A fixed seed, so the same arguments and banks give the same table again.
  random.seed(1);
  std::map<int, long long> kinds, rows;
  long long bank = 0;
  for (long long i = 0; i < n; ++i) {
    lesson::Exercise e = lesson::generate(static_cast<int>(level), v, *banks, random);
    ++kinds[e.ds];
    // A negative row marks an exercise without a bank row; it counts towards the kinds but not
    // towards the row shares.
    if (e.bank_row >= 0) {
      ++rows[e.bank_row];
      ++bank;
    }
  }
  out << "class " << level << ", variant " << v.type << " (" << to_string(v.language) << "), " << n
      << " exercises\n";
  out << std::fixed << std::setprecision(5);
  out << "kind  observed  exact\n";
  // A kind that was never drawn reads as 0 from the map and still gets its line.
  for (auto [kind, w] : kind_weights(static_cast<int>(level)))
    out << std::setw(4) << kind << "  " << static_cast<double>(kinds[kind]) / n << "   " << w
        << '\n';
  if (level >= 2) {
    int count = level == 2 ? lesson::kClass2Rows : lesson::kClass3Rows;
    out << "bank row (share of the " << bank << " word problems)  observed  exact\n";
    for (int r = 0; r < count; ++r)
      out << std::setw(4) << r << "  "
          << (bank ? static_cast<double>(rows[r]) / static_cast<double>(bank) : 0.0) << "   "
          << row_weight(r, count) << '\n';
  }
  return 0;
}
