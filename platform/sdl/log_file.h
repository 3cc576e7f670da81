// The window program's log: the engine's diagnostic lines go to a file in the data folder, not
// to the terminal. The file of the run before is kept beside it (NAME.last.log for NAME.log),
// and a run writes at most a limit of bytes, so that a game left running for days cannot fill
// the disk.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace eng::sdl {

class LogFile {
 public:
  static constexpr std::size_t kLimit = 1 << 20;

  // Opens file afresh, after moving the last run's file aside; a file that cannot be opened
  // leaves the log closed (open() says so) and writing does nothing.
  explicit LogFile(const std::filesystem::path& file, std::size_t limit = kLimit);
  bool open() const { return out_.is_open(); }
  // The file the last run's log was kept in.
  static std::filesystem::path last_run(const std::filesystem::path& file);
  // One line, stamped with the seconds since the log was opened.
  void write(const std::string& line);

 private:
  std::ofstream out_;
  std::size_t written_ = 0, limit_;
  bool cut_ = false;
  std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
};

}  // namespace eng::sdl
