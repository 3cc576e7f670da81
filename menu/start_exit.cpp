#include "menu/start_exit.h"

#include "state/display_language.h"
#include "state/scene_names.h"

namespace kidsums {

namespace {

// The picture's name, or "" when the app's resources do not have it.
std::string load_picture(eng::Engine& e, const char* name) {
  return e.resource_exists(eng::ResourceKind::Picture, name) ? name : "";
}

}  // namespace

void PictureButton::start() {
  const LanguageResources& res = resources(GetLanguage());
  image = load_picture(engine(), res.play_image);
  image1 = load_picture(engine(), res.exit_image);
  const std::string& own = exit_ ? image1 : image;
  if (own.empty()) {
    engine().report_missing(eng::ResourceKind::Picture, exit_ ? res.exit_image : res.play_image);
    return;
  }
  if (!but || !but->image()) {
    engine().report_missing(eng::ResourceKind::Object, std::string(type()) + ".but");
    return;
  }
  // The whole picture becomes the button's picture.
  but->image()->set_picture(own);
}

void Buttonst::Fun() {
  engine().load_scene(scene_names::kLesson);
}

void Buttonex::Fun() {
  engine().quit();
}

}  // namespace kidsums
