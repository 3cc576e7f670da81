/*
 * Runs one script in a headless game on the context that open_script filled; a source without a
 * stream ends it early.
 */
#include "app/headless_main.h"

#include "app/headless_game.h"

using namespace kidsums;

int run_headless(const std::string& script, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  ScriptSource source;
  open_script(script, in, err, source);
  if (!source.in) return source.status;
  HeadlessGame game(out, source.context);
  int status = game.runner.run(*source.in, err);
  out.flush();
  return status;
}
