// The game's picture and voice files under assets/, by resource path: the picture "nav/home"
// is assets/nav/home.png; a voice clip is the display language's own recording
// assets/lang/<code>/<path>.ogg where there is one, else the shared assets/<path>.ogg.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace eng::sdl {

using ExistsFn = std::function<bool(const std::filesystem::path&)>;

// The file a voice clip plays from for a language code (ru de ... en); empty when neither
// file exists.
std::filesystem::path clip_file(const std::filesystem::path& assets, const std::string& lang_code,
                                const std::string& clip, const ExistsFn& exists);
std::filesystem::path picture_file(const std::filesystem::path& assets, const std::string& picture);

// Looks files up once and remembers the answer.
class Assets {
 public:
  explicit Assets(std::filesystem::path dir);
  const std::filesystem::path& dir() const { return dir_; }
  bool exists(const std::filesystem::path& file);
  bool picture_exists(const std::string& picture) { return exists(picture_file(dir_, picture)); }
  std::filesystem::path clip(const std::string& lang_code, const std::string& clip);

 private:
  std::filesystem::path dir_;
  std::map<std::filesystem::path, bool> known_;
};

}  // namespace eng::sdl
