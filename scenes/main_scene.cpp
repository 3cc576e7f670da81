// The menu scene "main": the prompt at the top, the three class buttons, the firework switch,
// the play button and the mark of the last lesson, the store links and the exit button, at
// the places of menu/menu_layout.h; the active child's animal in the top-left corner, the
// grown-ups' button (held 3 s: the parents' screen) in the top-right one; picture
// buttons to the other play scenes in the bottom-right corner, the banner at the bottom left.
#include "ads/banner.h"
#include "menu/main_menu.h"
#include "menu/mark.h"
#include "menu/menu_layout.h"
#include "menu/options.h"
#include "menu/start_exit.h"
#include "progress/child_corner.h"
#include "progress/hold_gate.h"
#include "scenes/background.h"
#include "scenes/navigation.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "state/game_context.h"
#include "state/scene_names.h"

namespace kidsums {

namespace scenes {

namespace {

constexpr const char* kButtonPicture = "menu/button";

// Where the element of that name stands in the 800x480 layout (Mainmenu places it again for a
// tall window).
eng::UiRect at(const char* name) {
  return menu::place(name).wide;
}

eng::Text& add_label(eng::GameObject& o, eng::UiRect rect, int size) {
  eng::Text& text = o.add_text();
  text.rect = rect;
  text.set_font_size(size);
  return text;
}

// A button with a label of its own: a plain button picture, the text over it.
template <class B, class Base>
B& labelled_button(eng::Engine& e, const std::string& name, void (Base::*click)(), eng::UiRect rect,
                   int font_size) {
  eng::GameObject& o = e.create_object(name);
  eng::Image& image = o.add_image();
  image.rect = rect;
  image.set_picture(kButtonPicture);
  add_label(o, rect, font_size);
  B& b = o.add<B>();
  b.gtext = &o;
  wire<Base>(o, b, click, rect);
  return b;
}

// A picture button that shows the picture of the display language.
template <class B>
void picture_button(eng::Engine& e, const std::string& name, const std::string& picture,
                    eng::UiRect rect) {
  eng::GameObject& o = e.create_object(name);
  eng::Image& image = o.add_image();
  image.rect = rect;
  image.set_picture(picture);  // kept when the picture of the language is missing
  B& b = o.add<B>();
  b.but = &o;
  wire<B>(o, b, &B::Fun, rect);
}

void build_menu(eng::Engine& e) {
  add_main_camera(e);
  add_background(e, "bg/menu");
  e.create_object("Mainmenu").add<Mainmenu>();

  eng::GameObject& prompt = e.create_object("Prompt");
  add_label(prompt, at("Prompt"), 28);
  prompt.add<Lab_>().gtext = &prompt;

  labelled_button<Button1>(e, "Button1", &ClassButton::Fun, at("Button1"), 28);
  labelled_button<Button2>(e, "Button2", &ClassButton::Fun, at("Button2"), 28);
  labelled_button<Button3>(e, "Button3", &ClassButton::Fun, at("Button3"), 28);

  labelled_button<But>(e, "Firework", &But::Func, at("Firework"), 22);
  picture_button<Buttonst>(e, "Play", "pl_en", at("Play"));
  eng::GameObject& mark = e.create_object("Mark");
  eng::Text& mark_text = add_label(mark, at("Mark"), 18);
  mark.add<Ba>().Scoretext = &mark_text;

  labelled_button<But1>(e, "RemoveAds", &But1::Fun, at("RemoveAds"), 15);
  eng::GameObject& store = e.create_object("StoreLink");
  eng::UiRect store_rect = at("StoreLink");
  store.add_image().rect = store_rect;
  store.image()->set_picture("menu/store");
  wire<Bu>(store, store.add<Bu>(), &Bu::Butto, store_rect);
  picture_button<Buttonex>(e, "Exit", "e_en", at("Exit"));

  eng::GameObject& child = e.create_object("Child");
  eng::UiRect child_rect = at("Child");
  child.add_image().rect = child_rect;
  wire<progress::ChildCorner>(child, child.add<progress::ChildCorner>(),
                              &progress::ChildCorner::Fun, child_rect);
  eng::GameObject& parents = e.create_object("Parents");
  parents.add_image().rect = at("Parents");
  parents.image()->set_picture(progress::ring_picture(0));
  parents.add<progress::HoldGate>().on_held = [&e] { e.load_scene(scene_names::kParents); };
  // An invisible button over the ring: the hold is the gate's, the button only marks where a
  // finger can press (scene dumps, the size check), since a tap on it does nothing.
  eng::Button& parents_area = parents.add_button();
  parents_area.rect = at("Parents");
  parents_area.visible = false;

  // The other play scenes, right to left from the bottom-right corner.
  // The timed exercise only when the parents offer it: no time pressure for a child who does
  // not want it.
  for (const char* scene :
       {scene_names::kPaint, scene_names::kDraw, scene_names::kCount, scene_names::kTimed}) {
    if (scene == scene_names::kTimed && !GameContext::of(e).timed_in_menu) continue;
    std::string name = std::string("To") + scene;
    add_nav_button(e, name, std::string("nav/") + scene, scene, at(name.c_str()));
  }

  e.create_object("Banner").add<u1>();
}

}  // namespace

void register_main_menu(eng::Engine& engine) {
  engine.register_scene(scene_names::kMenu, build_menu);
}

}  // namespace scenes

}  // namespace kidsums
