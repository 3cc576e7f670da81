// Every text of the parents' screen in the ten display languages. Rows are patterns: {c} the
// class level, {k} the kind's name, {n} answers, {p} percent right, {s} median seconds, {q} the
// question, {g} the card tapped, {r} the right answer, {m} the mark.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/display_language.h"

namespace kidsums::progress {

struct ParentsTexts {
  const char* title;
  const char* days;
  const char* kinds;
  const char* kind_row;
  const char* mistakes;
  const char* mistake_row;
  const char* today;
  const char* none_today;
  const char* none_yet;
  // The exercise kinds: missing number, sign, subtraction, addition (class 1); sums and
  // differences, three-term sums, products, divisions, word problems, missing factor, missing
  // dividend, missing addend.
  const char* kind_names[12];
};

const ParentsTexts& parents_texts(DisplayLanguage lang);

// The name of an exercise kind of a class level.
std::string kind_name(const ParentsTexts& t, int klass, int kind);

// The pattern with each {x} replaced by its value.
std::string fill(std::string pattern, const std::vector<std::pair<char, std::string>>& values);

}  // namespace kidsums::progress
