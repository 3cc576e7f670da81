// The menu scene "main", laid out for a screen of 800x480 (and narrow enough for 4:3): the prompt
// at the top, the three class buttons in a row under it, then the firework switch, the play button
// and the mark of the last lesson, then the store links and the exit button; picture buttons to the
// other play scenes in the bottom-right corner, the banner at the bottom left.
#include "menu/main_menu.h"

#include "ads/banner.h"
#include "menu/mark.h"
#include "menu/options.h"
#include "menu/start_exit.h"
#include "scenes/background.h"
#include "scenes/navigation.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

constexpr const char* kButtonPicture = "menu/button";

// A rectangle of the layout, centred x pixels right of the screen's middle and y down from
// its top.
eng::UiRect top(float x, float y, float w, float h) {
  return {{0.5f, 0}, {x, y}, {w, h}};
}

// Wires the object's button to a click method of its behaviour.
template <class B>
void wire(eng::GameObject& o, B& behaviour, void (B::*click)(), eng::UiRect rect) {
  eng::Button& button = o.add_button();
  button.rect = rect;
  button.owner = &behaviour;
  button.on_click = [&behaviour, click] { (behaviour.*click)(); };
}

eng::Text& add_label(eng::GameObject& o, eng::UiRect rect, int size) {
  eng::Text& text = o.add_text();
  text.rect = rect;
  text.set_fontSize(size);
  return text;
}

// A button with a label of its own: a plain button picture, the text over it.
template <class B, class Base>
B& labelled_button(eng::Engine& e, const std::string& name, void (Base::*click)(), eng::UiRect rect,
                   int font_size) {
  eng::GameObject& o = e.CreateObject(name);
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
  eng::GameObject& o = e.CreateObject(name);
  eng::Image& image = o.add_image();
  image.rect = rect;
  image.set_picture(picture);  // kept when the picture of the language is missing
  B& b = o.add<B>();
  b.but = &o;
  wire<B>(o, b, &B::Fun, rect);
}

void build_menu(eng::Engine& e) {
  e.CreateObject("Main Camera", {0, 0, -10}).add_camera();
  add_background(e, "bg/menu");
  e.CreateObject("Mainmenu").add<Mainmenu>();

  eng::GameObject& prompt = e.CreateObject("Prompt");
  add_label(prompt, top(0, 50, 620, 56), 28);
  prompt.add<Lab_>().gtext = &prompt;

  labelled_button<Button1>(e, "Button1", &ClassButton::Fun, top(-210, 135, 200, 80), 28);
  labelled_button<Button2>(e, "Button2", &ClassButton::Fun, top(0, 135, 200, 80), 28);
  labelled_button<Button3>(e, "Button3", &ClassButton::Fun, top(210, 135, 200, 80), 28);

  labelled_button<But>(e, "Firework", &But::Func, top(-210, 245, 200, 80), 22);
  picture_button<Buttonst>(e, "Play", "pl_en", top(0, 245, 200, 80));
  eng::GameObject& mark = e.CreateObject("Mark");
  eng::Text& mark_text = add_label(mark, top(210, 245, 200, 80), 18);
  mark.add<Ba>().Scoretext = &mark_text;

  labelled_button<But1>(e, "RemoveAds", &But1::Fun, top(-210, 350, 200, 80), 15);
  eng::GameObject& store = e.CreateObject("StoreLink");
  eng::UiRect store_rect = top(0, 350, 72, 72);
  store.add_image().rect = store_rect;
  store.image()->set_picture("menu/store");
  wire<Bu>(store, store.add<Bu>(), &Bu::Butto, store_rect);
  picture_button<Buttonex>(e, "Exit", "e_en", top(210, 350, 175, 70));

  // The other play scenes, right to left from the bottom-right corner.
  const char* ways[] = {"paint", "draw", "count", "timed"};
  for (int i = 0; i < 4; ++i) {
    std::string scene = ways[i];
    eng::UiRect rect{{1, 1}, {-44.f - 72.f * static_cast<float>(i), -44}, {64, 64}};
    add_nav_button(e, "To" + scene, "nav/" + scene, scene, rect);
  }

  e.CreateObject("Banner").add<u1>();
}

}  // namespace

void register_main_menu(eng::Engine& engine) {
  engine.register_scene("main", build_menu);
}

}  // namespace scenes
