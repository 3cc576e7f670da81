// What a frame shows, as a flat list of things to draw in screen pixels (origin top-left),
// built from the engine without touching SDL. The window compares a frame's list with the
// last one to skip presenting a screen that has not changed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace eng::sdl {

struct DrawItem {
  enum class Kind { Picture, Panel, Text, Mesh };
  Kind kind = Kind::Picture;
  std::string what;  // the picture's resource path, or the text
  Rect rect;
  Color color;  // tint of a picture or a panel, colour of a text

  // Text only.
  int font_size = 0;  // pixels
  Align align = Align::Left;
  bool middle = false;  // centred vertically in the rectangle, else from its top
  bool wrap = true;
  bool bold = false;

  // Mesh only: triangles, three vertices each, with a colour per vertex.
  std::vector<Vec2> vertices;
  std::vector<Color> colors;
  bool additive = false;

  bool operator==(const DrawItem& o) const;
  // Makes this a fresh item of that kind, keeping the storage of its text and vertices.
  void reset(Kind k);
};

struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;
  // Lists are equal when they draw the same; the kept storage does not count.
  bool operator==(const DrawList& o) const {
    return background == o.background && items == o.items;
  }

  // What a build keeps for the next build of the same list, so that a frame like the last
  // allocates nothing: the items of a longer list before, and the world parts being sorted.
  struct WorldPart {
    float z;
    int order;
    std::size_t seq;
    const GameObject* object;
    int part;  // a particle's number in its burst; negative: the sprite or the line
  };
  struct Storage {
    std::vector<DrawItem> spare;
    std::vector<WorldPart> world;
  } storage;
};

// World sprites, line renderers and particle bursts sorted far to near (z descending), then
// by sprite order, then by creation; then the retained UI in creation order; then the labels
// of the last GUI pass. While an overlay is shown, it alone: its picture over the whole window
// and its close button. Overwrites the list in place:
// texts, vertices and the list itself keep their storage and grow only when this frame needs more
// than the last.
void build_draw_list(const Engine& engine, DrawList& out);
DrawList build_draw_list(const Engine& engine);

// One particle of a burst at a moment.
struct Particle {
  Vec2 at;  // world units
  Color color;
};
// Where the particles of a burst fired at origin are, age seconds after it was fired: each
// flies out in a direction and at a speed of its own, falls with the burst's gravity and
// fades out over its lifetime. Empty before it fires and after its lifetime.
std::vector<Particle> particles_at(const ParticleBurst& burst, Vec3 origin, double age);
// How many particles of a burst are shown age seconds after it was fired.
int live_particles(const ParticleBurst& burst, double age);
// Particle i of those (i below live_particles).
Particle particle_at(const ParticleBurst& burst, Vec3 origin, double age, int i);

// A polyline of the given widths at both ends as triangles (a strip with mitred joins).
void add_thick_line(DrawItem& mesh, const std::vector<Vec2>& points, float start_width,
                    float end_width, Color start_color, Color end_color);

// The size in world units of a particle's picture.
inline constexpr float kParticleSize = 0.25f;

}  // namespace eng::sdl
