// A behaviour: a piece of game logic attached to an object, with entry points the engine calls.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace eng {

class Engine;
class GameObject;

enum class Clock { Game, Real };

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  virtual std::string_view type() const = 0;

  // Entry points, all optional.
  virtual void awake() {}        // creation
  virtual void start() {}        // set-up, once before the first Update
  virtual void update() {}       // every frame
  virtual void on_gui() {}       // every immediate-mode GUI pass
  virtual void on_mouse_up() {}  // pointer released after a press on the own object's collider
  virtual void on_destroy() {}   // destruction, only after creation ran

  bool enabled() const { return enabled_; }
  // Enabling a behaviour that never ran its creation runs it now.
  void set_enabled(bool on);

  GameObject& game_object() const { return *object_; }
  Engine& engine() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  // A delayed routine: waits seconds of game or real time, then acts once on the game
  // thread. It ends with this behaviour.
  void start_routine(double seconds, Clock clock, std::function<void()> act);

  // Wraps a callback so that it does nothing once this behaviour is gone (for events that
  // may come after a scene change).
  std::function<void()> guard(std::function<void()> fn) const;
  template <class Arg>
  std::function<void(Arg)> guard(std::function<void(Arg)> fn) const {
    std::weak_ptr<bool> alive = alive_;
    return [alive, fn = std::move(fn)](Arg a) {
      if (!alive.expired()) fn(std::move(a));
    };
  }

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng

// Declares the behaviour's type name, as scenes, dumps and the runner know it.
#define KIDSUMS_BEHAVIOUR(Name)            \
  std::string_view type() const override { \
    return #Name;                          \
  }
