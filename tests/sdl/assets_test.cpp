// Which file a voice clip or a picture comes from.
#include "platform/sdl/assets.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/data_root.h"

namespace {

namespace fs = std::filesystem;
using eng::sdl::clip_file;

TEST(AssetsTest, AClipIsTheLanguagesOwnRecordingElseTheSharedOne) {
  std::set<fs::path> files = {"a/lang/de/sound/sound3.ogg", "a/sound/sound3.ogg", "a/yes_ge.ogg",
                              "a/lang/de/only_de.ogg"};
  // The set takes the place of the disk, so the order of the search can be tested without any
  // files.
  auto exists = [&](const fs::path& p) { return files.count(p) != 0; };
  struct Case {
    const char* lang;
    const char* clip;
    const char* file;
  };
  // The language's own recording is tried before the shared one, so German and English get
  // different files for the same clip. French doesn't borrow the clip only German has, and a clip
  // found nowhere gives an empty path.
  const Case cases[] = {
      {"de", "sound/sound3", "a/lang/de/sound/sound3.ogg"},
      {"en", "sound/sound3", "a/sound/sound3.ogg"},
      {"de", "yes_ge", "a/yes_ge.ogg"},
      {"fr", "only_de", ""},
      {"de", "only_de", "a/lang/de/only_de.ogg"},
      {"de", "missing", ""},
      {"de", "../a/yes_ge", ""},
      {"de", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clip_file("a", c.lang, c.clip, exists), fs::path(c.file)) << c.lang << " " << c.clip;
}

TEST(AssetsTest, TheGamesOwnFilesAreFound) {
  eng::sdl::Assets assets(eng::data_root() / "assets");
  // Here the real folder is searched: Russian has its own recording of this clip, while English
  // falls back to the shared one.
  EXPECT_EQ(assets.clip("ru", "sound/sound3"), assets.dir() / "lang/ru/sound/sound3.ogg");
  EXPECT_EQ(assets.clip("en", "sound/sound3"), assets.dir() / "sound/sound3.ogg");
  EXPECT_EQ(assets.clip("ja", "yes_ja"), assets.dir() / "yes_ja.ogg");
  EXPECT_TRUE(assets.clip("ja", "no_such_clip").empty());
  // Pictures are asked for without their extension, by the same names the scenes draw them with.
  EXPECT_TRUE(assets.picture_exists("kards/kard7"));
  EXPECT_TRUE(assets.picture_exists("pl_ja"));
  EXPECT_FALSE(assets.picture_exists("kards/kard999"));
}

}  // namespace
