// kidsums --render DIR SCRIPT: runs a scenario script as --headless does, and draws each
// screenshot with the window's renderer off screen into DIR/NAME.png. A picture that cannot be
// written whole is named in one line on err, and the run exits 1.
#pragma once

#include <iosfwd>
#include <string>

int run_render(const std::string& dir, const std::string& script, std::ostream& out,
               std::ostream& err);
