#include "ads/units.h"

namespace ads {

namespace {
AdUnits& current() {
  static AdUnits u;
  return u;
}
}  // namespace

const AdUnits& units() {
  return current();
}
void set_units(AdUnits units) {
  current() = std::move(units);
}

}  // namespace ads
