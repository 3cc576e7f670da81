#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string error_text() {
  return std::strerror(errno);
}

// Closes a descriptor at the end of a scope.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes all of text, retrying short writes; false with errno set on failure.
bool write_all(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void sync_directory(const fs::path& dir) {
  Fd d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

}  // namespace

std::string read_regular_file(const fs::path& file, std::uintmax_t max_bytes) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer.
  Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (in.fd < 0) throw FileError("cannot open it (" + error_text() + ")");
  struct stat st;
  if (::fstat(in.fd, &st) != 0) throw FileError("cannot read it (" + error_text() + ")");
  if (S_ISDIR(st.st_mode)) throw FileError("it is a folder, not a file");
  if (!S_ISREG(st.st_mode)) throw FileError("it is not a regular file");
  std::string too_large = "it is larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) throw FileError(too_large);
  std::string text;
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    ssize_t n = ::read(in.fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("cannot read it (" + error_text() + ")");
    if (n == 0) break;
    // The file may grow while it is read.
    if (text.size() + static_cast<std::size_t>(n) > max_bytes) throw FileError(too_large);
    text.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return text;
}

void replace_file(const fs::path& file, const std::string& content) {
  std::string temp = file.string() + ".tmp.XXXXXX";
  // mkostemp creates the file exclusively under a name nobody has: no link is followed.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw FileError("cannot make a temporary file beside it (" + error_text() + ")");
  std::string why;
  if (::fchmod(fd, 0644) != 0 || !write_all(fd, content) || ::fsync(fd) != 0)
    why = "cannot write it (" + error_text() + ")";
  if (::close(fd) != 0 && why.empty()) why = "cannot write it (" + error_text() + ")";
  if (why.empty() && std::rename(temp.c_str(), file.c_str()) != 0)
    why = "cannot put it in place (" + error_text() + ")";
  if (!why.empty()) {
    ::unlink(temp.c_str());
    throw FileError(why);
  }
  sync_directory(file.parent_path());
}

std::optional<fs::path> keep_aside(const fs::path& file, std::string& why) {
  constexpr int kMaxCopies = 1000;
  for (int n = 1; n <= kMaxCopies; ++n) {
    fs::path aside = file;
    aside += n == 1 ? std::string(".broken") : ".broken." + std::to_string(n);
#ifdef __EMSCRIPTEN__
    // The browser's file system is the page's own, and it has one thread: a name found free
    // stays free until the rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) {
      errno = EEXIST;
      continue;
    }
    if (std::rename(file.c_str(), aside.c_str()) == 0) return aside;
    break;
#else
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system without RENAME_NOREPLACE: a hard link is made only under a free name.
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) == 0) return aside;
      int saved = errno;
      ::unlink(aside.c_str());
      errno = saved;
      break;
    }
    if (errno != EEXIST) break;
#endif
  }
  why = errno == EEXIST ? std::to_string(kMaxCopies) + " broken copies are kept already"
                        : error_text();
  return std::nullopt;
}

}  // namespace eng
