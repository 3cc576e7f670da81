#include "platform/sdl/log_file.h"

#include <cstdio>

namespace eng::sdl {

std::filesystem::path LogFile::last_run(const std::filesystem::path& file) {
  std::filesystem::path kept = file;
  return kept.replace_extension(".last" + file.extension().string());
}

LogFile::LogFile(const std::filesystem::path& file, std::size_t limit) : limit_(limit) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, last_run(file), ec);
  out_.open(file, std::ios::trunc);
}

void LogFile::write(const std::string& line) {
  if (!out_.is_open() || cut_) return;
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - opened_).count();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%10.3f ", seconds);
  std::size_t size = std::char_traits<char>::length(stamp) + line.size() + 1;
  if (written_ + size > limit_) {
    // The end of the run is lost rather than its start, where a fault usually shows first.
    out_ << stamp << "the log is full; later lines are left out\n";
    out_.flush();
    cut_ = true;
    return;
  }
  out_ << stamp << line << '\n';
  // Flushed line by line: a crash must not take the lines before it.
  out_.flush();
  written_ += size;
}

}  // namespace eng::sdl
