#include "platform/sdl/assets.h"

namespace eng::sdl {

namespace fs = std::filesystem;

namespace {
// A resource path may not leave the assets folder.
bool safe(const std::string& path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}
}  // namespace

fs::path clip_file(const fs::path& assets, const std::string& lang_code, const std::string& clip,
                   const ExistsFn& exists) {
  if (!safe(clip)) return {};
  fs::path own = assets / "lang" / lang_code / (clip + ".ogg");
  if (!lang_code.empty() && exists(own)) return own;
  fs::path shared = assets / (clip + ".ogg");
  if (exists(shared)) return shared;
  return {};
}

fs::path picture_file(const fs::path& assets, const std::string& picture) {
  if (!safe(picture)) return {};
  return assets / (picture + ".png");
}

Assets::Assets(fs::path dir) : dir_(std::move(dir)) {}

bool Assets::exists(const fs::path& file) {
  if (file.empty()) return false;
  auto it = known_.find(file);
  if (it != known_.end()) return it->second;
  std::error_code ec;
  bool there = fs::is_regular_file(file, ec);
  known_[file] = there;
  return there;
}

fs::path Assets::clip(const std::string& lang_code, const std::string& clip) {
  return clip_file(dir_, lang_code, clip, [this](const fs::path& f) { return exists(f); });
}

}  // namespace eng::sdl
