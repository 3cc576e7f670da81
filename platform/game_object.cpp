/*
 * Changes a scene object and tells the engine or its observer, but only once created_ is set, so
 * setup before that stays silent. Renaming, hiding and adding behaviours are reported through the
 * engine, while text and picture changes reach the observer through the part's owner. Each change
 * is stored before it is reported. Adding a part is not reported.
 */
#include "platform/game_object.h"

#include "platform/engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t id)
    : engine_(&engine), id_(id), name_(std::move(name)) {}

void GameObject::set_name(std::string name) {
  // The old name is moved out first, because the report needs both names.
  std::string old = std::move(name_);
  name_ = std::move(name);
  if (created_) engine_->object_renamed(old, name_);
}

void GameObject::set_active(bool on) {
  active_ = on;
  if (!on && created_) engine_->object_hidden(name_);
}

void GameObject::attach(std::unique_ptr<Behaviour> b, bool enabled) {
  b->object_ = this;
  b->enabled_ = enabled;
  // Taken before the move, which leaves b null; the behaviour itself stays put when the vector
  // grows.
  Behaviour& ref = *b;
  behaviours_.push_back(std::move(b));
  if (created_) engine_->behaviour_added(*this, ref);
}

Behaviour* GameObject::get_by_type(std::string_view type) const {
  for (const auto& b : behaviours_)
    if (b->type() == type) return b.get();
  return nullptr;
}

BoxCollider2D& GameObject::add_collider(Vec2 size, Vec2 offset) {
  collider_ = BoxCollider2D{offset, size};
  return *collider_;
}

Sprite& GameObject::add_sprite(std::string picture, Vec2 size) {
  sprite_ = Sprite{};
  sprite_->picture = std::move(picture);
  sprite_->size = size;
  return *sprite_;
}

Text& GameObject::add_text() {
  // The new part gets this object as the owner it reports through; a reference to an earlier Text
  // dangles after this.
  text_ = std::make_unique<Text>(*this);
  return *text_;
}

Button& GameObject::add_button() {
  button_ = Button{};
  return *button_;
}

Image& GameObject::add_image() {
  image_ = std::make_unique<Image>(*this);
  return *image_;
}

LineRenderer& GameObject::add_line() {
  line_ = LineRenderer{};
  return *line_;
}

ParticleBurst& GameObject::add_particles() {
  particles_ = ParticleBurst{};
  particles_->born = engine_->time().realtime;
  return *particles_;
}

Camera& GameObject::add_camera() {
  camera_ = Camera{};
  return *camera_;
}

void Text::set_text(std::string text) {
  text_ = std::move(text);
  if (owner_->created()) owner_->engine().observer().text(owner_->name(), text_, font_size_);
}

void Text::set_font_size(int size) {
  font_size_ = size;
  if (owner_->created()) owner_->engine().observer().text(owner_->name(), text_, font_size_);
}

void Image::set_picture(std::string picture) {
  picture_ = std::move(picture);
  if (owner_->created()) owner_->engine().observer().picture(owner_->name(), picture_);
}

void LineRenderer::set_position(int i, Vec3 p) {
  // An index outside the existing points is ignored: with 2 points, 2 and -1 do nothing.
  if (i >= 0 && static_cast<std::size_t>(i) < positions_.size())
    positions_[static_cast<std::size_t>(i)] = p;
}

}  // namespace eng
