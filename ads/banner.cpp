/*
 * Starts the ad network and then requests one banner, with the request rules put in force before
 * the banner is created.
 */
#include "ads/banner.h"

#include "ads/units.h"

namespace kidsums {

void u1::start() {
  engine().ads().initialize([] {});
  RequestBanner();
}

void u1::RequestBanner() {
  engine().ads().set_request_config(ads::kRequestConfig);
  banner_view = engine().ads().create_banner(ads::units(engine()).banner, eng::AdSize::banner(),
                                             eng::AdPosition::BottomLeft);
  banner_view->load_ad();
}

}  // namespace kidsums
