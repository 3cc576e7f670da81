// An object of a scene: a name, a position, an active flag, ordered behaviours and parts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/math.h"

namespace eng {

class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name, std::uint64_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }
  std::uint64_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name);  // reported as a rename once the object exists

  Vec3 position() const { return position_; }
  void set_position(Vec3 p) { position_ = p; }
  // Moves the object along its own axes (objects here never rotate).
  void translate(Vec3 d) { position_ = position_ + d; }

  bool active_self() const { return active_; }
  void set_active(bool on);  // hiding is reported

  // Behaviours, in the order they were added.
  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), true);
    return ref;
  }
  // Adds a behaviour that starts disabled (scene data).
  template <class T, class... Args>
  T& add_disabled(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), false);
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  Behaviour* get_by_type(std::string_view type) const;
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // Parts. Each add_* replaces what was there.
  BoxCollider2D& add_collider(Vec2 size, Vec2 offset = {});
  Sprite& add_sprite(std::string picture, Vec2 size);
  Text& add_text();
  Button& add_button();
  Image& add_image();
  LineRenderer& add_line();
  ParticleBurst& add_particles();
  Camera& add_camera();

  BoxCollider2D* collider() { return opt(collider_); }
  Sprite* sprite() { return opt(sprite_); }
  Text* text() { return text_.get(); }
  Button* button() { return opt(button_); }
  Image* image() { return image_.get(); }
  LineRenderer* line() { return opt(line_); }
  ParticleBurst* particles() { return opt(particles_); }
  Camera* camera() { return opt(camera_); }
  const BoxCollider2D* collider() const { return opt(collider_); }
  const Sprite* sprite() const { return opt(sprite_); }
  const Text* text() const { return text_.get(); }
  const Button* button() const { return opt(button_); }
  const Image* image() const { return image_.get(); }
  const LineRenderer* line() const { return opt(line_); }
  const ParticleBurst* particles() const { return opt(particles_); }
  const Camera* camera() const { return opt(camera_); }

  // Kept across scene loads (the object is not destroyed when another scene loads).
  void dont_destroy_on_load() { kept_ = true; }
  bool kept() const { return kept_; }

  // True once the object has been created (its behaviours' creation ran); scene data and
  // template factories set an object up before that, and nothing of it is reported.
  bool created() const { return created_; }
  bool destroying() const { return destroying_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Behaviour> b, bool enabled);
  template <class T>
  static T* opt(std::optional<T>& o) {
    return o ? &*o : nullptr;
  }
  template <class T>
  static const T* opt(const std::optional<T>& o) {
    return o ? &*o : nullptr;
  }

  Engine* engine_;
  std::uint64_t id_;
  std::string name_;
  Vec3 position_;
  bool active_ = true;
  bool kept_ = false;
  bool created_ = false;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::optional<BoxCollider2D> collider_;
  std::optional<Sprite> sprite_;
  std::unique_ptr<Text> text_;
  std::optional<Button> button_;
  std::unique_ptr<Image> image_;
  std::optional<LineRenderer> line_;
  std::optional<ParticleBurst> particles_;
  std::optional<Camera> camera_;
};

}  // namespace eng
