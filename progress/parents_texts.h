// Every text of the parents' screen in the ten display languages. Rows are patterns: {c} the
// class level, {k} the kind's name, {n} answers, {p} percent right, {s} median seconds, {q} the
// question, {g} the card tapped, {r} the right answer, {m} the mark, {f} a file.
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
  // The switches' names and their two states.
  const char* voices;
  const char* sounds;
  const char* timed;
  const char* on;
  const char* off;
  const char* not_saved;  // the settings file cannot be written
  // Clearing the history: the button, what a tap on it says, and when it is done.
  const char* clear;
  const char* clear_hint;
  const char* cleared;
  // The export: the button, where it went ({f}), that it failed, that there is no folder.
  const char* export_button;
  const char* exported;
  const char* export_failed;
  const char* no_folder;
  // The children: the placeholder of an active child without a name, what a new child's
  // status says, the remove button, what a tap on it says, and when it is done.
  const char* name_prompt;
  const char* name_hint;
  const char* remove_child;
  const char* remove_hint;
  const char* removed;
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
