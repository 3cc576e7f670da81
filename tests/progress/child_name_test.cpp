// A child's name as typed: any script, control characters and stray bytes left out, at most
// 24 characters, a backspace takes a whole character.
#include "progress/child_name.h"

#include <gtest/gtest.h>

using namespace kidsums::progress;

namespace {

TEST(ChildName, TypedTextIsKeptInAnyScriptWithoutControlsUpToTheBound) {
  struct Case {
    std::string before, typed, after;
  } cases[] = {
      {"", "Anna", "Anna"},
      {"An", "na", "Anna"},
      {"", "はなこ", "はなこ"},
      {"", "ليلى", "ليلى"},
      {"", "민준", "민준"},
      {"", "Zoë 🦊", "Zoë 🦊"},  // four bytes: one character
      {"", "A\tB\r\n\x01\x7F", "AB"},
      {"",
       "A\xC2\x85"
       "B\xC2\xA0",
       "AB\xC2\xA0"},  // a C1 control goes, a no-break space stays
      {"",
       "\xFF"
       "a\xE3\x81"
       "b",
       "ab"},  // stray and cut-off bytes go
      {"", std::string(30, 'x'), std::string(24, 'x')},
      {std::string(23, 'x'), "語語", std::string(23, 'x') + "語"},
      {std::string(24, 'x'), "y", std::string(24, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string name = c.before;
    type_into(name, c.typed);
    EXPECT_EQ(name, c.after);
    EXPECT_LE(characters(name), kMaxNameChars);
  }
}

TEST(ChildName, BackspaceTakesTheWholeLastCharacter) {
  struct Case {
    std::string before, after;
  } cases[] = {{"Anna", "Ann"},  {"はなこ", "はな"}, {"ليلى", "ليل"},
               {"Bo🦊", "Bo"}, {"é", ""},          {"", ""}};
  for (const Case& c : cases) {
    std::string name = c.before;
    erase_last(name);
    EXPECT_EQ(name, c.after) << c.before;
  }
}

}  // namespace
