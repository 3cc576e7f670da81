// The headless backend: a fixed clock, scripted input, sounds and pictures recorded instead of
// played or drawn, a scripted advertising network, a store in memory.
#pragma once

#include "platform/headless/scriptable.h"
#include "platform/store.h"

namespace eng {

class HeadlessBackend : public ScriptableBackend {
 public:
  void attach(Engine& engine) override { ads_.attach(engine); }

  std::string system_language() override { return language_; }
  std::string platform_name() override { return platform_; }
  int screen_width() override { return width_; }
  int screen_height() override { return height_; }
  bool resource_exists(ResourceKind, const std::string&) override { return true; }
  void play_sound(const std::string&, Vec3) override {}
  void open_url(const std::string&) override {}
  void quit() override {}
  void sample_input(Input& input) override;
  AdSdk& ads() override { return ads_; }
  std::unique_ptr<StoreStorage> make_storage() override;

  void set_language(const std::string& tag) override { language_ = tag; }
  void set_platform(const std::string& name) override { platform_ = name; }
  void set_screen(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void set_next_input(const Input& input) override { next_ = input; }
  ScriptedAdNetwork& scripted_ads() override { return ads_; }
  std::string screenshot(const std::string&) override { return ""; }

 private:
  std::string language_ = "en-US";
  std::string platform_ = "Linux";
  int width_ = 800, height_ = 480;
  Input next_;
  ScriptedAdNetwork ads_;
};

}  // namespace eng
