// kidsums --stats CLASS LANG N: generates N exercises of a class level with the scored lesson
// variant of a language and prints how often each kind and each bank row came out, beside the
// exact weights.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// args: CLASS LANG N. Returns the exit status: 0, 1 when the banks cannot be loaded, 2 (with
// a usage line on err) on bad arguments.
int run_stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
