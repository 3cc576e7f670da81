#include "lesson/completed_question.h"

#include "lesson/generators.h"

namespace kidsums {

namespace lesson {

namespace {

const char* sign_of_code(std::int32_t code) {
  switch (code) {
    case kSignEqual:
      return "=";
    case kSignLess:
      return "<";
    default:
      return ">";
  }
}

// prim with its last gap replaced; unchanged when there is no gap.
std::string fill_last(const std::string& prim, const std::string& gap, const std::string& with) {
  std::size_t at = prim.rfind(gap);
  if (at == std::string::npos) return prim;
  std::string done = prim;
  done.replace(at, gap.size(), with);
  return done;
}

}  // namespace

std::string completed_question(const std::string& prim, std::int32_t ds, std::int32_t ot) {
  if (prim.empty()) return prim;
  std::string answer = std::to_string(ot);
  switch (ds) {
    case kInsertSign:  // "... 7 .. 2"
      return fill_last(prim, " .. ", std::string(" ") + sign_of_code(ot) + " ");
    case kMissingNumber:  // "... 2, ..,4, ..." lists the numbers as "i, "
      return fill_last(prim, "..,", answer + ", ");
    case kMissingAddend:    // " x +5 = 12"
    case kMissingFactor:    // " x * 4 = 12"
    case kMissingDividend:  // " x / 3 = 4"
      return fill_last(prim, " x ", " " + answer + " ");
    case kBankProblem:
      return prim + "\n" + answer;
    default:  // the question ends where its answer goes: "3 + 4 = ", "3*4= "
      return prim + answer;
  }
}

}  // namespace lesson

}  // namespace kidsums
