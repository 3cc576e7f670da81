#include "platform/ads/house_ads.h"

#include <chrono>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#endif

namespace eng {

namespace {

// Where a strip of that size sits for a screen anchor, in the 480-high layout.
UiRect placed(AdSize size, AdPosition position) {
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  Vec2 anchor{0.5f, 0.5f}, offset{0, 0};
  switch (position) {
    case AdPosition::Top:
      anchor = {0.5f, 0};
      offset = {0, h / 2};
      break;
    case AdPosition::Bottom:
      anchor = {0.5f, 1};
      offset = {0, -h / 2};
      break;
    case AdPosition::TopLeft:
      anchor = {0, 0};
      offset = {w / 2, h / 2};
      break;
    case AdPosition::TopRight:
      anchor = {1, 0};
      offset = {-w / 2, h / 2};
      break;
    case AdPosition::BottomLeft:
      anchor = {0, 1};
      offset = {w / 2, -h / 2};
      break;
    case AdPosition::BottomRight:
      anchor = {1, 1};
      offset = {-w / 2, -h / 2};
      break;
    case AdPosition::Center:
      break;
  }
  return {anchor, offset, {w, h}};
}

}  // namespace

class HouseAdNetwork::HouseInterstitial : public Interstitial,
                                          public std::enable_shared_from_this<HouseInterstitial> {
 public:
  explicit HouseInterstitial(HouseAdNetwork& net) : net_(net) {}

  void load_ad() override {
    net_.requests_.push_back(net_.request_config());
    std::weak_ptr<HouseInterstitial> weak = weak_from_this();
    net_.after_load(
        [weak] {
          if (auto self = weak.lock()) self->loaded_ = true;
        },
        [weak] {
          auto self = weak.lock();
          if (self && self->on_ad_loaded) self->on_ad_loaded();
        });
  }

  void show() override {
    if (!loaded_ || shown_) return;
    shown_ = true;
    loaded_ = false;  // an advertisement is shown once
    Engine& e = net_.engine_;
    post([](HouseInterstitial& ad) {
      if (ad.on_ad_opening) ad.on_ad_opening();
    });

    // The window's overlay layer: over every scene, whatever loads under it, and it takes
    // every input until its close button is pressed. The close action keeps the
    // advertisement alive while it is on screen: the gate that showed it may be gone.
    Overlay card{net_.picture(kCardPicture), kClosePicture, UiRect{{1, 0}, {-44, 44}, {64, 64}},
                 [self = shared_from_this()] { self->closed(); }};
    card.aspect = kCardAspect;
    card.top = kCardTop;
    card.bottom = kCardBottom;
    e.show_overlay(std::move(card));
    net_.cover_banner(true);
  }

 private:
  void closed() {
    net_.cover_banner(false);
    post([](HouseInterstitial& ad) {
      if (ad.on_ad_closed) ad.on_ad_closed();
    });
  }

  // An event of this advertisement, handled on the game thread at the start of a frame.
  template <class Fn>
  void post(Fn fn) {
    net_.engine_.main_thread().post([self = shared_from_this(), fn] { fn(*self); });
  }

  HouseAdNetwork& net_;
  bool shown_ = false;
};

class HouseAdNetwork::HouseBanner : public BannerView,
                                    public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(HouseAdNetwork& net, AdSize size, AdPosition position)
      : net_(net), size_(size), position_(position) {}

  void load_ad() override {
    net_.requests_.push_back(net_.request_config());
    // The banner's life is the network's: it shows once loaded, even if its requester is gone
    // by then, and stays across scene loads.
    net_.after_load([] {}, [self = shared_from_this()] { self->show(); });
  }

 private:
  void show() {
    // One strip on the screen: a banner loaded again (each visit of the menu asks for one)
    // takes the place of the last.
    Engine& e = net_.engine_;
    GameObject* strip = e.find_by_id(net_.banner_id_);
    if (!strip) {
      strip = &e.create_object(kBannerObject);
      strip->dont_destroy_on_load();
      strip->add_image();
      net_.banner_id_ = strip->id();
      strip->set_active(!net_.banner_covered_);
    }
    strip->image()->rect = placed(size_, position_);
    strip->image()->set_picture(net_.picture(kBannerPicture));
  }

  HouseAdNetwork& net_;
  AdSize size_;
  AdPosition position_;
};

HouseAdNetwork::HouseAdNetwork(Engine& engine, double load_seconds)
    : engine_(engine), load_seconds_(load_seconds) {}

HouseAdNetwork::~HouseAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_cv_.notify_all();
  for (std::thread& t : loaders_) t.join();
}

void HouseAdNetwork::initialize(std::function<void()> done) {
  if (done) engine_.main_thread().post(std::move(done));
}

std::shared_ptr<Interstitial> HouseAdNetwork::create_interstitial(const std::string&) {
  return std::make_shared<HouseInterstitial>(*this);
}

std::shared_ptr<BannerView> HouseAdNetwork::create_banner(const std::string&, AdSize size,
                                                          AdPosition position) {
  return std::make_shared<HouseBanner>(*this, size, position);
}

void HouseAdNetwork::cover_banner(bool covered) {
  // One placement on the screen at a time: the banner is away while the card is shown.
  banner_covered_ = covered && request_config().placements_on_screen <= 1;
  if (GameObject* strip = engine_.find_by_id(banner_id_)) strip->set_active(!banner_covered_);
}

void HouseAdNetwork::after_load(std::function<void()> on_network_thread,
                                std::function<void()> on_game_thread) {
#ifdef __EMSCRIPTEN__
  // No threads in the browser: the page's timer does the wait. The network lives as long as
  // the page.
  struct Load {
    HouseAdNetwork* net;
    std::function<void()> on_network_thread, on_game_thread;
  };
  emscripten_async_call(
      [](void* arg) {
        std::unique_ptr<Load> load(static_cast<Load*>(arg));
        load->on_network_thread();
        load->net->engine_.main_thread().post(load->on_game_thread);
      },
      new Load{this, std::move(on_network_thread), std::move(on_game_thread)},
      static_cast<int>(load_seconds_ * 1000));
#else
  std::lock_guard lock(mutex_);
  loaders_.emplace_back([this, on_network_thread = std::move(on_network_thread),
                         on_game_thread = std::move(on_game_thread)] {
    std::unique_lock wait(mutex_);
    auto load_time = std::chrono::duration<double>(load_seconds_);
    if (stop_cv_.wait_for(wait, load_time, [this] { return stopping_; })) return;
    // Still holding the lock: once the destructor has said stop, nothing reaches the engine.
    on_network_thread();
    engine_.main_thread().post(on_game_thread);
  });
#endif
}

}  // namespace eng
