// Until the lesson library is part of the build there is no lesson controller to read.
#include "cards/right_answer.h"

namespace cards {

std::optional<std::int32_t> lesson_right_answer(eng::Engine& e) {
  e.report_missing(eng::ResourceKind::Object, "Main Camera: lesson controller");
  return std::nullopt;
}

}  // namespace cards
