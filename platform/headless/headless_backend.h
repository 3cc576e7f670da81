// The headless backend: a fixed clock, scripted input, sounds and pictures recorded instead of
// played or drawn, a scripted advertising network, a store in memory.
#pragma once

#include "platform/script/scriptable.h"

namespace eng {

class HeadlessBackend : public ScriptableBackend {
 public:
  bool resource_exists(ResourceKind, const std::string&) override { return true; }
  std::string screenshot(const std::string&) override { return ""; }
};

}  // namespace eng
