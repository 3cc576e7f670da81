// The scenario-script reader and runner on arbitrary text: a bad line must end the run with
// status 2 and one error line, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/headless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream trace_out, errors;
  HeadlessGame game(trace_out);
  game.runner.set_frame_limit(2000);
  int status = game.runner.run(script, errors);
  if (status != 0 && status != 2) __builtin_trap();
  if (status == 2 && errors.str().rfind("line ", 0) != 0) __builtin_trap();
  return 0;
}
