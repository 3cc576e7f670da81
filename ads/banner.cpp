#include "ads/banner.h"

#include "ads/units.h"

void u1::Start() {
  engine().ads().Initialize([] {});
  RequestBanner();
}

void u1::RequestBanner() {
  bannerView = engine().ads().CreateBanner(ads::units(engine()).banner, eng::AdSize::Banner(),
                                           eng::AdPosition::BottomLeft);
  bannerView->LoadAd();
}
