/*
 * Shows the active child's picture and, on a tap, builds a row of pictures to choose from. Fun()
 * makes one object per child in the record and hides the prompt; a tapped pick calls choose(),
 * which stores the child, redraws the corner and ends in close(). While choosing_ is set, Fun()
 * closes the row instead of building a second one.
 */
#include "progress/child_corner.h"

#include "progress/recorder.h"

namespace kidsums::progress {

namespace {
// The chooser stands in the prompt's place, which takes no taps: no menu button lies under it.
constexpr const char* kPrompt = "Prompt";
}  // namespace

std::string animal_picture(int animal) {
  return "kids/animal" + std::to_string(animal);
}

void ChildCorner::start() {
  show_active();
}

void ChildCorner::show_active() {
  if (eng::Image* image = game_object().image())
    image->set_picture(animal_picture(recorder_of(engine()).record().active().animal));
}

void ChildCorner::Fun() {
  if (choosing_) {
    close();
    return;
  }
  eng::GameObject* prompt = engine().find(kPrompt);
  eng::UiRect row =
      prompt && prompt->text() ? prompt->text()->rect : eng::UiRect{{0.5f, 0}, {0, 50}, {620, 56}};
  std::vector<Child> children = recorder_of(engine()).record().children();
  // Limited by both the row's height and each child's share of its width: the fallback row of 620
  // by 56 with four children gives min(67.2, 155) = 67.2.
  float side = std::min(row.size.y * 1.2f, row.size.x / static_cast<float>(children.size()));
  for (std::size_t i = 0; i < children.size(); ++i) {
    eng::GameObject& o = engine().create_object("Pick" + std::to_string(i + 1));
    eng::UiRect r = row;
    // Centres the row on the prompt's offset: four children sit at -1.5, -0.5, 0.5 and 1.5 sides.
    r.offset.x += (static_cast<float>(i) - static_cast<float>(children.size() - 1) / 2) * side;
    r.size = {side * 0.9f, side * 0.9f};
    o.add_image().rect = r;
    o.image()->set_picture(animal_picture(children[i].animal));
    ChildPick& pick = o.add<ChildPick>();
    pick.corner = this;
    pick.child = children[i].id;
    eng::Button& b = o.add_button();
    b.rect = r;
    b.owner = &pick;
    b.on_click = [&pick] { pick.Fun(); };
  }
  // close() rebuilds the names Pick1 to PickN from this count.
  picks_ = static_cast<int>(children.size());
  if (prompt) prompt->set_active(false);
  choosing_ = true;
}

void ChildCorner::choose(std::int64_t child) {
  recorder_of(engine()).record().set_active(child);
  show_active();
  close();
}

void ChildCorner::close() {
  for (int i = 1; i <= picks_; ++i)
    for (eng::GameObject* o : engine().find_all("Pick" + std::to_string(i))) engine().destroy(*o);
  picks_ = 0;
  choosing_ = false;
  // The prompt is inactive now, and find() sees only active objects.
  for (eng::GameObject* o : engine().objects())
    if (o->name() == kPrompt) o->set_active(true);
}

}  // namespace kidsums::progress
