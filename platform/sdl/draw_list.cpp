/*
 * Turns the state of the engine into a flat list of pictures, panels, meshes and texts in screen
 * pixels, ordered for painting one over the other. build_draw_list gathers sprites, lines and
 * particle bursts as WorldPart entries through one WorldView, sorts them from far to near and
 * moves their items into the list. Interface objects follow in the engine's object order, and GUI
 * labels come last, on top. Nothing is kept between calls: particles are computed afresh from
 * their age.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine.h"

namespace eng::sdl {

namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Maps world points to screen pixels with the origin at the top-left corner.
struct WorldView {
  const Engine& engine;
  float height;
  float pixels_per_unit;

  // An orthographic size is half the visible height in world units, so a screen 480 pixels high
  // with the fallback half of 5 gives 480 / 10 = 48 pixels per unit.
  explicit WorldView(const Engine& e) : engine(e), height(static_cast<float>(e.screen_height())) {
    const GameObject* cam = e.main_camera();
    float half = cam ? cam->camera()->orthographicSize : 5.f;
    pixels_per_unit = height / (2 * half);
  }
  Vec2 operator()(Vec3 world) const {
    Vec3 s = engine.WorldToScreenPoint(world);
    // WorldToScreenPoint counts y upwards from the bottom edge while draw items count it
    // downwards, hence the flip.
    return {s.x, height - s.y};
  }
};

struct WorldPart {
  float z;
  int order;
  // The size of the list when the part was added; it settles ties of z and order in favour of the
  // earlier part.
  std::size_t seq;
  DrawItem item;
};

void add_sprite(const WorldView& view, const GameObject& o, std::vector<WorldPart>& out) {
  const Sprite& s = *o.sprite();
  Vec2 c = view(o.position());
  float w = std::fabs(s.size.x) * view.pixels_per_unit,
        h = std::fabs(s.size.y) * view.pixels_per_unit;
  DrawItem item;
  item.kind = DrawItem::Kind::Picture;
  item.what = s.picture;
  item.rect = {c.x - w / 2, c.y - h / 2, w, h};
  item.color = s.tint;
  out.push_back({o.position().z, s.order, out.size(), std::move(item)});
}

void add_line(const WorldView& view, const GameObject& o, std::vector<WorldPart>& out) {
  const LineRenderer& l = *o.line();
  if (l.positionCount() < 2) return;
  std::vector<Vec2> points;
  for (Vec3 p : l.positions()) points.push_back(view(l.useWorldSpace ? p : o.position() + p));
  DrawItem item;
  item.kind = DrawItem::Kind::Mesh;
  item.additive = l.material.additive;
  add_thick_line(item, points, l.startWidth * view.pixels_per_unit,
                 l.endWidth * view.pixels_per_unit, l.startColor, l.endColor);
  // The whole line sorts by a single depth, even where its points differ in z.
  float z = l.useWorldSpace ? l.positions().front().z : o.position().z;
  out.push_back({z, 0, out.size(), std::move(item)});
}

void add_burst(const WorldView& view, const GameObject& o, double now,
               std::vector<WorldPart>& out) {
  const ParticleBurst& b = *o.particles();
  std::vector<Particle> ps = particles_at(b, o.position(), now - b.born);
  float size = kParticleSize * view.pixels_per_unit;
  for (const Particle& p : ps) {
    Vec2 c = view({p.at.x, p.at.y, o.position().z});
    DrawItem item;
    item.kind = b.picture.empty() ? DrawItem::Kind::Panel : DrawItem::Kind::Picture;
    item.what = b.picture;
    item.rect = {c.x - size / 2, c.y - size / 2, size, size};
    item.color = p.color;
    out.push_back({o.position().z, 0, out.size(), std::move(item)});
  }
}

bool same(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}
bool same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// Floats are compared exactly, so the slightest movement counts as a change.
bool DrawItem::operator==(const DrawItem& o) const {
  return kind == o.kind && what == o.what && same(rect, o.rect) && color == o.color &&
         font_size == o.font_size && align == o.align && middle == o.middle && wrap == o.wrap &&
         bold == o.bold && additive == o.additive && colors == o.colors &&
         std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(),
                    [](Vec2 a, Vec2 b) { return same(a, b); });
}

std::vector<Particle> particles_at(const ParticleBurst& burst, Vec3 origin, double age) {
  std::vector<Particle> out;
  // Outside 0 <= age < lifetime there is nothing to show. A lifetime of zero ends here too, which
  // keeps the division for fade from dividing by zero.
  if (age < 0 || age >= burst.lifetime || burst.count <= 0) return out;
  float t = static_cast<float>(age);
  float fade = 1 - t / burst.lifetime;
  out.reserve(static_cast<std::size_t>(burst.count));
  for (int i = 0; i < burst.count; ++i) {
    // Golden-angle directions spread the particles evenly round the circle; the speeds,
    // scrambled by a multiplicative hash, vary from half to the full speed so that the
    // burst fills out instead of a ring.
    float angle = 2.39996323f * static_cast<float>(i);
    // Unsigned arithmetic wraps modulo 2^32, so a particle gets the same speed at every call. The
    // top 24 bits fit a float exactly and keep frac below 1: i = 0 gives frac 0.618 and 0.809 of
    // the full speed, i = 1 gives 0.236 and 0.618.
    std::uint32_t hash = (static_cast<std::uint32_t>(i) + 1u) * 2654435761u;
    float frac = static_cast<float>(hash >> 8) / 16777216.f;
    float speed = burst.speed * (0.5f + 0.5f * frac);
    Vec2 at{origin.x + std::cos(angle) * speed * t,
            origin.y + std::sin(angle) * speed * t - 0.5f * burst.gravity * t * t};
    Color c = burst.colors.empty()
                  ? Color{}
                  : burst.colors[static_cast<std::size_t>(i) % burst.colors.size()];
    c.a *= fade;
    out.push_back({at, c});
  }
  return out;
}

// Appends to the mesh without clearing it: n points add 6 * (n - 1) vertices and as many colours,
// so three points add 12 of each. Width and colour run evenly by point index, not by distance.
void add_thick_line(DrawItem& mesh, const std::vector<Vec2>& points, float start_width,
                    float end_width, Color start_color, Color end_color) {
  std::size_t n = points.size();
  if (n < 2) return;
  // Two vertices per point, offset along the mitred normal of the neighbouring segments.
  std::vector<Vec2> left(n), right(n);
  std::vector<Color> col(n);
  auto normal = [](Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1e-6f) return Vec2{0, 0};
    return Vec2{-dy / len, dx / len};
  };
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    float half = (start_width + (end_width - start_width) * t) / 2;
    Vec2 a = i > 0 ? normal(points[i - 1], points[i]) : Vec2{};
    Vec2 b = i + 1 < n ? normal(points[i], points[i + 1]) : Vec2{};
    Vec2 m{a.x + b.x, a.y + b.y};
    float len = std::hypot(m.x, m.y);
    Vec2 off{0, 0};
    // Normals that cancel (the line turns straight back) or are both zero leave no direction for a
    // mitre; the strip then narrows to the point itself.
    if (len > 1e-6f) {
      m = {m.x / len, m.y / len};
      Vec2 ref = (i > 0 && (a.x != 0 || a.y != 0)) ? a : b;
      // Dividing by the cosine keeps the full width along both segments. With normals (0, 1) and
      // (1, 0) and half = 5, the cosine is 0.707, the scale 7.07 and the offset (5, 5).
      float cosine = m.x * ref.x + m.y * ref.y;
      // Sharp turns would give long spikes: the mitre is held to twice the half width.
      float scale = half / std::max(cosine, 0.5f);
      off = {m.x * scale, m.y * scale};
    }
    left[i] = {points[i].x + off.x, points[i].y + off.y};
    right[i] = {points[i].x - off.x, points[i].y - off.y};
    col[i] = mix(start_color, end_color, t);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Two triangles share the diagonal from right[i] to left[i + 1]. The colours below must keep
    // the same order, since vertex k pairs with colour k.
    const Vec2 quad[6] = {left[i], right[i], left[i + 1], right[i], right[i + 1], left[i + 1]};
    const Color qc[6] = {col[i], col[i], col[i + 1], col[i], col[i + 1], col[i + 1]};
    mesh.vertices.insert(mesh.vertices.end(), quad, quad + 6);
    mesh.colors.insert(mesh.colors.end(), qc, qc + 6);
  }
}

DrawList build_draw_list(const Engine& engine) {
  DrawList list;
  const GameObject* cam = engine.main_camera();
  list.background = cam ? cam->camera()->background : Camera{}.background;

  WorldView view(engine);
  double now = engine.time().realtime;
  std::vector<GameObject*> objects = engine.objects();
  std::vector<WorldPart> world;
  for (const GameObject* o : objects) {
    if (!o->activeSelf() || o->destroying()) continue;
    if (o->sprite()) add_sprite(view, *o, world);
    if (o->line()) add_line(view, *o, world);
    if (o->particles()) add_burst(view, *o, now, world);
  }
  // Larger z is farther away and comes first, to be painted over by nearer parts; at equal z a
  // higher order lies on top.
  std::stable_sort(world.begin(), world.end(), [](const WorldPart& a, const WorldPart& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  for (WorldPart& p : world) list.items.push_back(std::move(p.item));

  // Text sizes are meant for a screen 480 pixels high: at 720 the scale is 1.5 and a size of 20
  // becomes 30.
  float scale = static_cast<float>(engine.screen_height()) / 480.f;
  for (const GameObject* o : objects) {
    if (!o->activeSelf() || o->destroying()) continue;
    if (const Image* img = o->image(); img && !img->picture().empty()) {
      DrawItem item;
      item.kind = DrawItem::Kind::Picture;
      item.what = img->picture();
      item.rect = engine.ui_rect(img->rect);
      list.items.push_back(std::move(item));
    } else if (const Button* b = o->button(); b && b->visible) {
      // A button without a picture still shows where it is.
      DrawItem item;
      item.kind = DrawItem::Kind::Panel;
      item.rect = engine.ui_rect(b->rect);
      item.color = {1, 1, 1, 0.75f};
      list.items.push_back(std::move(item));
    }
    // Added after the object's own picture or panel, so a caption lies on top of it.
    if (const Text* t = o->text(); t && !t->text().empty()) {
      DrawItem item;
      item.kind = DrawItem::Kind::Text;
      item.what = t->text();
      item.rect = engine.ui_rect(t->rect);
      item.color = t->color;
      item.font_size = std::max(1, static_cast<int>(std::lround(t->fontSize() * scale)));
      item.align = t->align;
      item.middle = true;
      item.bold = t->bold;
      list.items.push_back(std::move(item));
    }
  }

  for (const GuiLabel& l : engine.gui().labels()) {
    if (l.text.empty()) continue;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.what = l.text;
    item.rect = l.rect;
    item.color = l.color;
    // Unlike the texts above, a label's size and rectangle are taken as they are, without the
    // scale.
    item.font_size = std::max(1, l.font_size);
    item.wrap = l.wrap;
    list.items.push_back(std::move(item));
  }
  return list;
}

}  // namespace eng::sdl
