// kidsums --render DIR SCRIPT: runs a scenario script as --headless does, and draws each
// screenshot with the window's renderer off screen into DIR/NAME.png.
#pragma once

#include <iosfwd>
#include <string>

int run_render(const std::string& dir, const std::string& script, std::ostream& out,
               std::ostream& err);
