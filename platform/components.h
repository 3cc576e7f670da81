// The parts an object can carry besides its behaviours: a 2D collider, a world sprite, retained
// UI (text, button, picture), a line renderer, a particle effect, a camera.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class Behaviour;
class GameObject;

// An axis-aligned box around the object's position (world units).
struct BoxCollider2D {
  Vec2 offset;
  Vec2 size{1, 1};
};

// A picture drawn in the world, centred on the object, size in world units.
struct Sprite {
  std::string picture;
  Vec2 size{1, 1};
  Color tint;
  int order = 0;  // higher draws later
  Vec2 offset;    // drawn this far from the object (a shake that moves nothing else)
};

// Scenes and the retained UI are laid out for a screen of this size in pixels.
inline constexpr float kLayoutWidth = 800, kLayoutHeight = 480;

// Where a retained UI element sits: its centre is at anchor × screen size plus offset × scale,
// where scale is the engine's ui_scale(): the layout is made for a screen of 800x480 pixels and
// scaled as large as it fits.
// Anchor (0, 0) is the top-left corner of the screen, (1, 1) the bottom-right.
struct UiRect {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset;
  Vec2 size{100, 30};
};

enum class Align { Left, Center, Right };

class Text {
 public:
  explicit Text(GameObject& owner) : owner_(&owner) {}
  const std::string& text() const { return text_; }
  int font_size() const { return font_size_; }
  // Setting the text or the size reports both current values.
  void set_text(std::string text);
  void set_font_size(int size);

  UiRect rect;
  Color color{0.1f, 0.1f, 0.2f, 1};
  Align align = Align::Center;
  bool bold = true;
  // Drawn at least this many pixels high however small the UI scale: a text that must stay
  // readable in a narrow window (0: the scaled size).
  int min_pixels = 0;

 private:
  GameObject* owner_;
  std::string text_;
  int font_size_ = 14;
};

class Button {
 public:
  UiRect rect;
  // The click action and the behaviour it belongs to (the runner's "click" finds it by type).
  Behaviour* owner = nullptr;
  std::function<void()> on_click;
  // Drawn as a plain panel when it has no picture; false: an invisible area that takes clicks.
  bool visible = true;
  void click() const {
    if (on_click) on_click();
  }
};

// A UI picture element.
class Image {
 public:
  explicit Image(GameObject& owner) : owner_(&owner) {}
  const std::string& picture() const { return picture_; }
  void set_picture(std::string picture);

  UiRect rect;
  Color tint;  // multiplies the picture's colours (a chosen button is marked with one)

 private:
  GameObject* owner_;
  std::string picture_;
};

struct Material {
  std::string shader;
  bool additive = false;  // "Particles/Additive" blends by adding colours
};

class LineRenderer {
 public:
  Material material;
  float start_width = 0.1f, end_width = 0.1f;
  Color start_color, end_color;
  bool use_world_space = true;

  int position_count() const { return static_cast<int>(positions_.size()); }
  void set_position_count(int n) { positions_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  void set_position(int i, Vec3 p);
  Vec3 get_position(int i) const { return positions_.at(static_cast<std::size_t>(i)); }
  const std::vector<Vec3>& positions() const { return positions_; }

 private:
  std::vector<Vec3> positions_;
};

// A burst of particles that plays once by itself from the moment it is created; the window
// backend draws it, the headless backend only keeps it.
struct ParticleBurst {
  std::string picture;
  int count = 60;
  float speed = 3;        // world units per second
  float lifetime = 2.5f;  // seconds
  float gravity = 1.5f;
  std::vector<Color> colors;
  double born = 0;  // real time of creation
};

struct Camera {
  bool main = true;
  float orthographic_size = 5;  // half the height of the view in world units
  Color background{0.55f, 0.8f, 0.95f, 1};
};

}  // namespace eng
