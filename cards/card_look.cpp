#include "cards/card_look.h"

#include <cmath>
#include <numbers>

namespace kidsums {

namespace cards {

namespace {

constexpr float kShakeReach = 0.18f;  // world units to each side
constexpr float kShakesPerSecond = 6;
constexpr float kGlowGrowth = 1.3f;  // the glow's size over the card's
constexpr float kRightWash = 0.72f;  // how much of the green shows over the card
constexpr float kWrongWash = 0.62f;
constexpr eng::Color kUnseen{1, 1, 1, 0};  // not drawn at all

eng::Color with_alpha(eng::Color c, float a) {
  return {c.r, c.g, c.b, a};
}

}  // namespace

void CardLook::right(eng::GameObject& card) {
  shaking_ = false;
  if (card.sprite()) card.sprite()->offset = {};
  show(card, kRight, kRightWash);
  follow(card, {});
}

void CardLook::wrong(eng::GameObject& card) {
  shaking_ = true;
  since_ = card.engine().time().realtime;
  show(card, kWrong, kWrongWash);
  follow(card, {});
}

void CardLook::update(eng::GameObject& card) {
  eng::Sprite* sprite = card.sprite();
  if (!sprite || !wash_) return;
  if (shaking_) {
    auto t = static_cast<float>(card.engine().time().realtime - since_);
    if (t < kShakeSeconds) {
      // A sideways shake that dies away over the half second.
      float fade = 1 - t / static_cast<float>(kShakeSeconds);
      sprite->offset = {
          kShakeReach * fade * std::sin(2 * std::numbers::pi_v<float> * kShakesPerSecond * t), 0};
    } else {
      shaking_ = false;
      sprite->offset = {};
      show(card, kUnseen, 0);
    }
  }
  follow(card, sprite->offset);
}

void CardLook::show(eng::GameObject& card, eng::Color colour, float wash) {
  eng::Sprite* sprite = card.sprite();
  if (!sprite) return;  // nothing drawn, nothing to show
  eng::Engine& e = card.engine();
  // Made on the card's first answer, so that a lesson without taps has none.
  if (!wash_) {
    eng::GameObject& glow = e.create_object("CardGlow", card.position());
    glow.add_sprite(kGlow, {sprite->size.x * kGlowGrowth, sprite->size.y * kGlowGrowth}).order =
        sprite->order - 1;
    eng::GameObject& over = e.create_object("CardWash", card.position());
    over.add_sprite(kWash, sprite->size).order = sprite->order + 1;
    glow_ = glow.id();
    wash_ = over.id();
  }
  if (eng::GameObject* over = e.find_by_id(wash_)) over->sprite()->tint = with_alpha(colour, wash);
  if (eng::GameObject* glow = e.find_by_id(glow_))
    glow->sprite()->tint = with_alpha(colour, colour.a);
}

void CardLook::follow(eng::GameObject& card, eng::Vec2 offset) {
  eng::Engine& e = card.engine();
  for (std::uint64_t id : {wash_, glow_}) {
    eng::GameObject* o = id ? e.find_by_id(id) : nullptr;
    if (!o) continue;
    o->set_position(card.position());
    o->sprite()->offset = offset;
  }
}

}  // namespace cards

}  // namespace kidsums
