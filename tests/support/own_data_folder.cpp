// Linked into every test program: before any test runs, the user's data folder (where the
// window backend keeps its store) is pointed at a fresh folder of this process, so that no test
// reads or writes the user's real store and tests running side by side never share a file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct OwnDataFolder {
  std::string dir;
  pid_t owner = ::getpid();

  OwnDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kidsums-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();  // no test may fall back to the real folder
    dir = pattern;
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~OwnDataFolder() {
    if (::getpid() != owner) return;  // a forked child that exits leaves the folder to its parent
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const OwnDataFolder own_data_folder;

}  // namespace
