// The labelled controls of the menu: the class buttons, the prompt, the firework switch, the
// store links, and a test label. Each writes its label once at set-up, in the display language.
#pragma once

#include "platform/engine.h"
#include "state/display_language.h"

namespace kidsums {

// A control whose label is the text element of the object gtext (set in the scene).
class LabelledControl : public eng::Behaviour {
 public:
  eng::GameObject* gtext = nullptr;
  eng::Text* text = nullptr;  // found on gtext at set-up

 protected:
  // Finds the text element and shows the label; false (reported as a missing object) when
  // gtext has no text element.
  bool show_label(const char* label);
};

// Chooses the class level of the next lesson; its picture is marked while its class is the
// chosen one.
class ClassButton : public LabelledControl {
 public:
  void start() override { show_label(pick(labels_, GetLanguage())); }
  void update() override;
  void Fun();

 protected:
  ClassButton(int level, const PerLanguage<const char*>& labels) : level_(level), labels_(labels) {}

 private:
  int level_;
  const PerLanguage<const char*>& labels_;
};

// Class 1; at set-up it also puts the game state into its menu state, as Mainmenu does.
class Button1 : public ClassButton {
 public:
  KIDSUMS_BEHAVIOUR(Button1)
  Button1();
  void start() override;
};

class Button2 : public ClassButton {
 public:
  KIDSUMS_BEHAVIOUR(Button2)
  Button2();
};

class Button3 : public ClassButton {
 public:
  KIDSUMS_BEHAVIOUR(Button3)
  Button3();
};

// The prompt "Choose a class and push play".
class Lab_ : public LabelledControl {
 public:
  KIDSUMS_BEHAVIOUR(Lab_)
  void start() override;
};

// The firework switch: toggles F of the game manager and says whether fireworks are on.
class But : public LabelledControl {
 public:
  KIDSUMS_BEHAVIOUR(But)
  void start() override;
  void Func();
};

// Opens the store page of the edition without advertising.
class But1 : public LabelledControl {
 public:
  KIDSUMS_BEHAVIOUR(But1)
  void start() override;
  void Fun();
};

// Opens a second store page.
class Bu : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(Bu)
  void Butto();
};

// A test label: writes "woot woot" into the text element of its own object.
class q : public eng::Behaviour {
 public:
  KIDSUMS_BEHAVIOUR(q)
  void start() override;
};

}  // namespace kidsums
