// The game's data files and where they are. Every data file (the banks, the settings, the
// pictures, the voices, the fonts) is opened through the one asset reader, as an SDL_RWops:
// inside an Android package the data are assets of the package, reachable only that way, and
// the desktop reads them the same way so that both go through the same code.
//
// Pictures and voices are found by resource path: the picture "nav/home" is
// assets/nav/home.png; a voice clip is the display language's own recording
// assets/lang/<code>/<path>.ogg where there is one, else the shared assets/<path>.ogg.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace eng::sdl {

// Opens data files. On the desktop only a regular file is opened (a FIFO or a device is refused
// without blocking on it); on Android a relative path names an asset of the package.
class AssetReader {
 public:
  virtual ~AssetReader() = default;
  // An open stream on the file for the caller to close, or null with SDL_GetError saying why.
  // Called from any thread.
  virtual SDL_RWops* open(const std::filesystem::path& file);
  // The whole content of the file, of at most max_bytes. Throws FileError.
  std::string read(const std::filesystem::path& file, std::uintmax_t max_bytes);
  bool exists(const std::filesystem::path& file);
};

// The reader every data file is opened with.
AssetReader& asset_reader();

// Puts a reader in place of the one in use while it lives (a test's counting reader).
class UseAssetReader {
 public:
  explicit UseAssetReader(AssetReader& reader);
  ~UseAssetReader();
  UseAssetReader(const UseAssetReader&) = delete;
  UseAssetReader& operator=(const UseAssetReader&) = delete;

 private:
  AssetReader* was_;
};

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
