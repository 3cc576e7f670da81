// kidsums --headless SCRIPT: runs a scenario script against the headless backend.
#pragma once

#include <iosfwd>
#include <string>

// Runs the script (a path, or "-" for standard input); returns the exit status.
int run_headless(const std::string& script, std::istream& in, std::ostream& out, std::ostream& err);
