/*
 * Formats a vector with two decimals, cut at 95 characters.
 */
#include "platform/math.h"

#include <cstdio>

namespace eng {

std::string to_string(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

}  // namespace eng
