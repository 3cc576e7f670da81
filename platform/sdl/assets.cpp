/*
 * Finds clips and pictures under an assets folder and reads files through one replaceable reader.
 * asset_reader() gives the current one, which UseAssetReader swaps for the length of a scope, so
 * Assets::exists() and read_data_file() both follow the swap. A refused name comes back as an
 * empty path, which Assets::exists() takes as absent.
 */
#include "platform/sdl/assets.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/data_files.h"
#include "platform/files.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace eng::sdl {

namespace fs = std::filesystem;

namespace {

AssetReader g_default_reader;
// Only the pointer is atomic: callers go on using the reader after loading it, so a replaced
// reader must outlive the calls already under way.
std::atomic<AssetReader*> g_reader{&g_default_reader};

// A resource path may not leave the assets folder.
bool safe(const std::string& path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}

// Closes a stream at the end of a scope.
struct Closer {
  SDL_RWops* rw;
  ~Closer() {
    if (rw) SDL_RWclose(rw);
  }
};

}  // namespace

SDL_RWops* AssetReader::open(const fs::path& file) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Opened without blocking, so that a FIFO is refused instead of waited on.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SDL_SetError("cannot open it (%s)", std::strerror(errno));
    return nullptr;
  }
  struct stat st;
  const char* why = nullptr;
  if (::fstat(fd, &st) != 0)
    why = "cannot read it";
  else if (S_ISDIR(st.st_mode))
    why = "it is a folder, not a file";
  else if (!S_ISREG(st.st_mode))
    why = "it is not a regular file";
  std::FILE* fp = nullptr;
  // Non-blocking mode served only the open, so it is cleared before the stream is made.
  if (!why && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
    fp = ::fdopen(fd, "rb");
  // Without a stream the descriptor still belongs to this function; an unset why means that fcntl
  // or fdopen failed.
  if (!fp) {
    ::close(fd);
    SDL_SetError("%s", why ? why : "cannot read it");
    return nullptr;
  }
  // SDL_TRUE hands fp over, so SDL_RWclose closes it too; if no SDL_RWops is made, fp must be
  // closed here.
  SDL_RWops* rw = SDL_RWFromFP(fp, SDL_TRUE);
  if (!rw) std::fclose(fp);
  return rw;
#else
  // Android: a relative path is an asset of the package; the browser: its file system.
  return SDL_RWFromFile(file.c_str(), "rb");
#endif
}

std::string AssetReader::read(const fs::path& file, std::uintmax_t max_bytes) {
  Closer in{open(file)};
  if (!in.rw) throw FileError(SDL_GetError());
  std::string too_large = "it is larger than " + std::to_string(max_bytes) + " bytes";
  Sint64 size = SDL_RWsize(in.rw);
  // A negative size means SDL cannot tell, and then the count in the loop alone keeps the limit. A
  // file of exactly max_bytes passes.
  if (size > 0 && static_cast<std::uintmax_t>(size) > max_bytes) throw FileError(too_large);
  std::string text;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    std::size_t n = SDL_RWread(in.rw, chunk.data(), 1, chunk.size());
    if (n == 0) break;
    // The file may grow while it is read.
    if (text.size() + n > max_bytes) throw FileError(too_large);
    text.append(chunk.data(), n);
  }
  return text;
}

bool AssetReader::exists(const fs::path& file) {
  Closer in{open(file)};
  return in.rw != nullptr;
}

AssetReader& asset_reader() {
  return *g_reader.load();
}

UseAssetReader::UseAssetReader(AssetReader& reader) : was_(g_reader.exchange(&reader)) {}

UseAssetReader::~UseAssetReader() {
  // Puts back the reader found at construction, so nested uses must end in reverse order.
  g_reader.store(was_);
}

fs::path clip_file(const fs::path& assets, const std::string& lang_code, const std::string& clip,
                   const ExistsFn& exists) {
  if (!safe(clip)) return {};
  fs::path own = assets / "lang" / lang_code / (clip + ".ogg");
  // An empty language code goes straight to the shared clip, as the path would otherwise lack its
  // language folder.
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
  // Absence is remembered too: a file that appears after the first check stays absent for this
  // object, even under another reader.
  auto it = known_.find(file);
  if (it != known_.end()) return it->second;
  bool there = asset_reader().exists(file);
  known_[file] = there;
  return there;
}

fs::path Assets::clip(const std::string& lang_code, const std::string& clip) {
  return clip_file(dir_, lang_code, clip, [this](const fs::path& f) { return exists(f); });
}

}  // namespace eng::sdl

namespace eng {

std::string read_data_file(const std::filesystem::path& file, std::uintmax_t max_bytes) {
  return sdl::asset_reader().read(file, max_bytes);
}

}  // namespace eng
