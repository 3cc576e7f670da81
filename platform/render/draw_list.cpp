#include "platform/render/draw_list.h"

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

  explicit WorldView(const Engine& e)
      : engine(e),
        height(static_cast<float>(e.screen_height())),
        pixels_per_unit(height / (2 * e.view_half_height())) {}
  Vec2 operator()(Vec3 world) const {
    Vec3 s = engine.world_to_screen_point(world);
    return {s.x, height - s.y};
  }
};

// The two vertices of a thick line's point, offset along the mitred normal of the
// neighbouring segments, and its colour.
struct Edge {
  Vec2 left, right;
  Color color;
};

Vec2 normal(Vec2 a, Vec2 b) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 1e-6f) return Vec2{0, 0};
  return Vec2{-dy / len, dx / len};
}

// A thick line through n points, point i being at(i); each point is asked for up to three
// times, so that nothing is stored on the way.
template <class PointAt>
void thick_line(DrawItem& mesh, std::size_t n, PointAt at, float start_width, float end_width,
                Color start_color, Color end_color) {
  if (n < 2) return;
  auto edge = [&](std::size_t i) {
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    float half = (start_width + (end_width - start_width) * t) / 2;
    Vec2 p = at(i);
    Vec2 a = i > 0 ? normal(at(i - 1), p) : Vec2{};
    Vec2 b = i + 1 < n ? normal(p, at(i + 1)) : Vec2{};
    Vec2 m{a.x + b.x, a.y + b.y};
    float len = std::hypot(m.x, m.y);
    Vec2 off{0, 0};
    if (len > 1e-6f) {
      m = {m.x / len, m.y / len};
      Vec2 ref = (i > 0 && (a.x != 0 || a.y != 0)) ? a : b;
      float cosine = m.x * ref.x + m.y * ref.y;
      // Sharp turns would give long spikes: the mitre is held to twice the half width.
      float scale = half / std::max(cosine, 0.5f);
      off = {m.x * scale, m.y * scale};
    }
    return Edge{
        {p.x + off.x, p.y + off.y}, {p.x - off.x, p.y - off.y}, mix(start_color, end_color, t)};
  };
  Edge e = edge(0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Edge f = edge(i + 1);
    const Vec2 quad[6] = {e.left, e.right, f.left, e.right, f.right, f.left};
    const Color qc[6] = {e.color, e.color, f.color, e.color, f.color, f.color};
    mesh.vertices.insert(mesh.vertices.end(), quad, quad + 6);
    mesh.colors.insert(mesh.colors.end(), qc, qc + 6);
    e = f;
  }
}

// Hands out the items of a list one after another: first those it has, then those kept from
// a longer list before, then new ones; finish() keeps the ones left over for later.
class ItemFiller {
 public:
  explicit ItemFiller(DrawList& list) : items_(list.items), spare_(list.storage.spare) {}
  DrawItem& next(DrawItem::Kind kind) {
    if (used_ == items_.size()) {
      if (spare_.empty()) {
        items_.emplace_back();
      } else {
        items_.push_back(std::move(spare_.back()));
        spare_.pop_back();
      }
    }
    DrawItem& item = items_[used_++];
    item.reset(kind);
    return item;
  }
  void finish() {
    while (items_.size() > used_) {
      spare_.push_back(std::move(items_.back()));
      items_.pop_back();
    }
  }

 private:
  std::vector<DrawItem>& items_;
  std::vector<DrawItem>& spare_;
  std::size_t used_ = 0;
};

constexpr int kSpritePart = -1, kLinePart = -2;

// Where a sprite lies on the screen.
Rect sprite_rect(const WorldView& view, const GameObject& o) {
  const Sprite& s = *o.sprite();
  Vec2 c = view(o.position() + Vec3{s.offset.x, s.offset.y, 0});
  float w = std::fabs(s.size.x) * view.pixels_per_unit,
        h = std::fabs(s.size.y) * view.pixels_per_unit;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

// Where particle i of a burst lies on the screen, and its colour.
struct Placed {
  Rect rect;
  Color color;
};
Placed place_particle(const WorldView& view, const GameObject& o, int i, double now) {
  const ParticleBurst& b = *o.particles();
  Particle p = particle_at(b, o.position(), now - b.born, i);
  float size = kParticleSize * view.pixels_per_unit;
  Vec2 c = view({p.at.x, p.at.y, o.position().z});
  return {{c.x - size / 2, c.y - size / 2, size, size}, p.color};
}

// Whether a rectangle shows any part of itself on a screen of that size: what lies wholly
// outside, or is too faint to change a pixel, is left out of the frame, so that a frame whose
// only changes are out of view is not presented again.
bool shows(const Rect& r, Color color, float width, float height) {
  constexpr float kFaintest = 0.5f / 255;
  return color.a >= kFaintest && r.x < width && r.y < height && r.x + r.w > 0 && r.y + r.h > 0;
}

void fill_line(const WorldView& view, const GameObject& o, DrawItem& item) {
  const LineRenderer& l = *o.line();
  const std::vector<Vec3>& ps = l.positions();
  item.additive = l.material.additive;
  thick_line(
      item, ps.size(),
      [&](std::size_t i) { return view(l.use_world_space ? ps[i] : o.position() + ps[i]); },
      l.start_width * view.pixels_per_unit, l.end_width * view.pixels_per_unit, l.start_color,
      l.end_color);
}

// A button's picture is drawn darker while the primary button is held over it.
Color ui_tint(const Engine& e, const GameObject& o, Color tint) {
  const Input& in = e.input();
  if (!o.button() || !in.button_held) return tint;
  Vec2 p{in.pointer.x, static_cast<float>(e.screen_height()) - in.pointer.y};
  if (!e.ui_rect(o.button()->rect).contains(p)) return tint;
  return {tint.r * 0.7f, tint.g * 0.7f, tint.b * 0.7f, tint.a};
}

// The bands of the window beside a picture of another shape: its top colour above it, its
// bottom colour below, its gradient between (in a window wider than the picture).
void overlay_backdrop(DrawItem& mesh, float w, float h, const Rect& fit, const Overlay& o) {
  const float ys[4] = {0, fit.y, fit.y + fit.h, h};
  const Color cs[4] = {o.top, o.top, o.bottom, o.bottom};
  for (int band = 0; band < 3; ++band) {
    const Vec2 quad[6] = {{0, ys[band]}, {w, ys[band]},     {0, ys[band + 1]},
                          {w, ys[band]}, {w, ys[band + 1]}, {0, ys[band + 1]}};
    const Color qc[6] = {cs[band], cs[band], cs[band + 1], cs[band], cs[band + 1], cs[band + 1]};
    mesh.vertices.insert(mesh.vertices.end(), quad, quad + 6);
    mesh.colors.insert(mesh.colors.end(), qc, qc + 6);
  }
}

bool same(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}
bool same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawItem::operator==(const DrawItem& o) const {
  return kind == o.kind && what == o.what && same(rect, o.rect) && color == o.color &&
         font_size == o.font_size && align == o.align && middle == o.middle && wrap == o.wrap &&
         bold == o.bold && additive == o.additive && colors == o.colors &&
         std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(),
                    [](Vec2 a, Vec2 b) { return same(a, b); });
}

void DrawItem::reset(Kind k) {
  kind = k;
  what.clear();
  rect = {};
  color = {};
  font_size = 0;
  align = Align::Left;
  middle = false;
  wrap = true;
  bold = false;
  vertices.clear();
  colors.clear();
  additive = false;
}

int live_particles(const ParticleBurst& burst, double age) {
  if (age < 0 || age >= burst.lifetime || burst.count <= 0) return 0;
  return burst.count;
}

Particle particle_at(const ParticleBurst& burst, Vec3 origin, double age, int i) {
  float t = static_cast<float>(age);
  float fade = 1 - t / burst.lifetime;
  // Golden-angle directions spread the particles evenly round the circle; the speeds,
  // scrambled by a multiplicative hash, vary from half to the full speed so that the
  // burst fills out instead of a ring.
  float angle = 2.39996323f * static_cast<float>(i);
  std::uint32_t hash = (static_cast<std::uint32_t>(i) + 1u) * 2654435761u;
  float frac = static_cast<float>(hash >> 8) / 16777216.f;
  float speed = burst.speed * (0.5f + 0.5f * frac);
  Vec2 at{origin.x + std::cos(angle) * speed * t,
          origin.y + std::sin(angle) * speed * t - 0.5f * burst.gravity * t * t};
  Color c = burst.colors.empty() ? Color{}
                                 : burst.colors[static_cast<std::size_t>(i) % burst.colors.size()];
  c.a *= fade;
  return {at, c};
}

std::vector<Particle> particles_at(const ParticleBurst& burst, Vec3 origin, double age) {
  std::vector<Particle> out;
  int n = live_particles(burst, age);
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(particle_at(burst, origin, age, i));
  return out;
}

void add_thick_line(DrawItem& mesh, const std::vector<Vec2>& points, float start_width,
                    float end_width, Color start_color, Color end_color) {
  thick_line(
      mesh, points.size(), [&](std::size_t i) { return points[i]; }, start_width, end_width,
      start_color, end_color);
}

void build_draw_list(const Engine& engine, DrawList& out) {
  const GameObject* cam = engine.main_camera();
  out.background = cam ? cam->camera()->background : Camera{}.background;

  ItemFiller items(out);
  if (const Overlay* overlay = engine.overlay()) {
    // It covers the whole window: nothing of the scene below shows, and nothing of it
    // moving there makes a frame to present.
    float w = static_cast<float>(engine.screen_width()),
          h = static_cast<float>(engine.screen_height());
    Rect fit{0, 0, w, h};
    if (overlay->aspect > 0 && h > 0) {
      if (w / h > overlay->aspect)
        fit.w = h * overlay->aspect;
      else
        fit.h = w / overlay->aspect;
      fit.x = (w - fit.w) / 2;
      fit.y = (h - fit.h) / 2;
      overlay_backdrop(items.next(DrawItem::Kind::Mesh), w, h, fit, *overlay);
    }
    DrawItem& card = items.next(DrawItem::Kind::Picture);
    card.what = overlay->picture;
    card.rect = fit;
    DrawItem& close = items.next(DrawItem::Kind::Picture);
    close.what = overlay->close_picture;
    close.rect = engine.ui_rect(overlay->close);
    items.finish();
    return;
  }

  WorldView view(engine);
  double now = engine.time().realtime;
  std::vector<DrawList::WorldPart>& world = out.storage.world;
  world.clear();
  engine.for_each_object([&](const GameObject& o) {
    if (!o.active_self() || o.destroying()) return;
    float z = o.position().z;
    if (const Sprite* s = o.sprite()) world.push_back({z, s->order, world.size(), &o, kSpritePart});
    if (const LineRenderer* l = o.line(); l && l->position_count() >= 2)
      world.push_back(
          {l->use_world_space ? l->positions().front().z : z, 0, world.size(), &o, kLinePart});
    if (const ParticleBurst* b = o.particles()) {
      int n = live_particles(*b, now - b->born);
      for (int i = 0; i < n; ++i) world.push_back({z, 0, world.size(), &o, i});
    }
  });
  // The sequence number makes the order total, so that an unstable sort keeps creation order.
  std::sort(world.begin(), world.end(),
            [](const DrawList::WorldPart& a, const DrawList::WorldPart& b) {
              if (a.z != b.z) return a.z > b.z;
              if (a.order != b.order) return a.order < b.order;
              return a.seq < b.seq;
            });
  float width = static_cast<float>(engine.screen_width()), height = view.height;
  for (const DrawList::WorldPart& p : world) {
    const GameObject& o = *p.object;
    if (p.part == kSpritePart) {
      Rect r = sprite_rect(view, o);
      if (!shows(r, o.sprite()->tint, width, height)) continue;
      DrawItem& item = items.next(DrawItem::Kind::Picture);
      item.what = o.sprite()->picture;
      item.rect = r;
      item.color = o.sprite()->tint;
    } else if (p.part == kLinePart) {
      fill_line(view, o, items.next(DrawItem::Kind::Mesh));
    } else {
      Placed placed = place_particle(view, o, p.part, now);
      if (!shows(placed.rect, placed.color, width, height)) continue;
      const std::string& picture = o.particles()->picture;
      DrawItem& item =
          items.next(picture.empty() ? DrawItem::Kind::Panel : DrawItem::Kind::Picture);
      item.what = picture;
      item.rect = placed.rect;
      item.color = placed.color;
    }
  }

  float scale = engine.ui_scale();
  engine.for_each_object([&](const GameObject& o) {
    if (!o.active_self() || o.destroying()) return;
    if (const Image* img = o.image(); img && !img->picture().empty()) {
      DrawItem& item = items.next(DrawItem::Kind::Picture);
      item.what = img->picture();
      item.rect = engine.ui_rect(img->rect);
      item.color = ui_tint(engine, o, img->tint);
    } else if (const Button* b = o.button(); b && b->visible) {
      // A button without a picture still shows where it is.
      DrawItem& item = items.next(DrawItem::Kind::Panel);
      item.rect = engine.ui_rect(b->rect);
      item.color = ui_tint(engine, o, {1, 1, 1, 0.75f});
    }
    if (const Text* t = o.text(); t && !t->text().empty()) {
      DrawItem& item = items.next(DrawItem::Kind::Text);
      item.what = t->text();
      item.rect = engine.ui_rect(t->rect);
      item.color = t->color;
      item.font_size =
          std::max({1, t->min_pixels, static_cast<int>(std::lround(t->font_size() * scale))});
      item.align = t->align;
      item.middle = true;
      item.bold = t->bold;
    }
  });

  for (const GuiLabel& l : engine.gui().labels()) {
    if (l.text.empty()) continue;
    DrawItem& item = items.next(DrawItem::Kind::Text);
    item.what = l.text;
    item.rect = l.rect;
    item.color = l.color;
    item.font_size = std::max(1, l.font_size);
    item.wrap = l.wrap;
  }
  items.finish();
}

DrawList build_draw_list(const Engine& engine) {
  DrawList list;
  build_draw_list(engine, list);
  return list;
}

}  // namespace eng::sdl
