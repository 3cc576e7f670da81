// The window backend in a test keeps its store in a data folder of the test's own, never in
// the user's: a test that saves must not change the user's real store.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, TheWindowBackendOfATestKeepsItsStoreAwayFromTheUsers) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend backend({});
  eng::Engine engine(backend);
  auto* storage = dynamic_cast<eng::FileStorage*>(&engine.prefs().storage());
  ASSERT_NE(storage, nullptr);
  fs::path store = fs::weakly_canonical(storage->file());
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  for (fs::path users : {fs::path(user->pw_dir) / ".local" / "share", fs::path(user->pw_dir)}) {
    std::string prefix = fs::weakly_canonical(users).string() + "/";
    EXPECT_NE(store.string().rfind(prefix, 0), 0u) << store << " is in the user's " << users;
  }
  // The folder is this process's alone: saving here touches nothing another test reads.
  std::string tmp = fs::weakly_canonical(fs::temp_directory_path()).string() + "/kidsums-data-";
  EXPECT_EQ(store.string().rfind(tmp, 0), 0u) << store;
  engine.prefs().set_int("hig", 7);
  engine.prefs().save();
  EXPECT_TRUE(fs::exists(store));
}

}  // namespace
