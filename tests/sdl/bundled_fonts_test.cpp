// The font subsets the game ships: drawn with where fontconfig is left out or has no font of
// a face's family, as wide as the system's fonts draw the same labels; a missing subset is
// logged once and the other faces draw what they can.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_renderer.h"
#include "support/counting_reader.h"

namespace {

using eng::sdl::Face;
using eng::sdl::FontBook;

#ifdef KIDSUMS_BUILT_DATA
const std::filesystem::path kBuiltData = KIDSUMS_BUILT_DATA;
#define SKIP_WITHOUT_SUBSETS()
#else
const std::filesystem::path kBuiltData;
#define SKIP_WITHOUT_SUBSETS() GTEST_SKIP() << "this build makes no font subsets"
#endif

// Sets an environment variable while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (was_)
      ::setenv(name_, was_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

struct Logged {
  std::vector<std::string> lines;
  FontBook::LogFn fn() {
    return [this](const std::string& t) { lines.push_back(t); };
  }
  int mentioning(const std::string& part) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
};

eng::sdl::DrawItem label(const char* text, bool bold) {
  eng::sdl::DrawItem item;
  item.reset(eng::sdl::DrawItem::Kind::Text);
  item.what = text;
  item.font_size = 40;
  item.wrap = false;
  item.bold = bold;
  return item;
}

TEST(BundledFontsTest, LabelsDrawWithTheSubsetsAsTheSystemFontsDrawThem) {
  SKIP_WITHOUT_SUBSETS();
  const struct {
    const char* lang;
    const char* text;
    bool bold;
  } labels[] = {
      {"ja", "りんごが 3こ あります。7 + 5 = ?", false},
      {"ja", "よくできました", true},
      {"ar", "إدراج علامة 7 .. 1", false},
      {"ar", "أحسنت", true},
      {"en", "How many apples? 12", false},
  };
  auto size_of = [](eng::sdl::TextRenderer& r, const eng::sdl::DrawItem& item, const char* lang) {
    SDL_Surface* s = r.render(item, lang);
    std::pair<int, int> wh = s ? std::pair{s->w, s->h} : std::pair{0, 0};
    SDL_FreeSurface(s);
    return wh;
  };
  Logged system_log, bundled_log;
  eng::sdl::TextRenderer system(system_log.fn());
  testing_support::CountingReader reader;
  ScopedEnv only_bundled("KIDSUMS_FONTS", "bundled");
  ScopedEnv root("KIDSUMS_ROOT", kBuiltData.string());
  eng::sdl::TextRenderer bundled(bundled_log.fn());
  for (const auto& l : labels) {
    eng::sdl::DrawItem item = label(l.text, l.bold);
    auto [bw, bh] = size_of(bundled, item, l.lang);
    auto [sw, sh] = size_of(system, item, l.lang);
    // The same outlines: only hinting may move a pixel here and there.
    EXPECT_GT(bw, 0) << l.text;
    EXPECT_NEAR(bw, sw, 2 + sw / 50) << l.text;
    EXPECT_NEAR(bh, sh, 2) << l.text;
  }
  EXPECT_TRUE(bundled_log.lines.empty()) << bundled_log.lines.front();
  for (const char* subset :
       {"assets/fonts/cjk_jp.otf", "assets/fonts/cjk_jp_bold.otf", "assets/fonts/arabic.ttf",
        "assets/fonts/arabic_bold.ttf", "assets/fonts/latin.ttf"})
    EXPECT_TRUE(reader.opened_file(subset)) << subset;
}

// Fontconfig matches the nearest font it has when a family is not installed: Noto Sans for
// every face on a desktop without fonts-noto-cjk and fonts-noto-core's Arabic.
TEST(BundledFontsTest, AFaceTheSystemHasInAnotherFamilyIsDrawnFromItsSubset) {
  SKIP_WITHOUT_SUBSETS();
  FontBook::File latin;
  {
    FontBook system;
    latin = system.file(Face::Latin, false);
    latin.probe = nullptr;
#ifdef KIDSUMS_FONTCONFIG
    latin.chars = nullptr;  // each book owns what it opened
#endif
  }
  ASSERT_EQ(latin.family, "Noto Sans");
  Logged logged;
  FontBook::Sources sources;
  sources.system = [&](Face, bool) {
    FontBook::File f;
    f.path = latin.path;
    f.family = latin.family;
    return f;
  };
  sources.bundled = kBuiltData / "assets" / "fonts";
  sources.log = logged.fn();
  FontBook book(std::move(sources));
  EXPECT_FALSE(book.file(Face::Latin, false).bundled);
  for (Face face : {Face::Arabic, Face::CjkSC, Face::CjkJP, Face::CjkKR}) {
    const FontBook::File& f = book.file(face, false);
    EXPECT_TRUE(f.bundled) << eng::sdl::family_of(face);
    EXPECT_EQ(f.family, eng::sdl::family_of(face));
    EXPECT_EQ(logged.mentioning(eng::sdl::bundled_name(face, false)), 1);
  }
  EXPECT_EQ(logged.mentioning("offers Noto Sans in its place"), 4);
  EXPECT_FALSE(eng::sdl::first_uncovered(book, "ja", "りんごが 3こ あります。", false));
  EXPECT_FALSE(eng::sdl::first_uncovered(book, "ar", "إدراج علامة 7 .. 1", false));
}

#ifdef KIDSUMS_FONTCONFIG
// The same through fontconfig itself, with a configuration that knows Noto Sans alone.
TEST(BundledFontsTest, FontconfigsFontOfAnotherFamilyIsNotTaken) {
  SKIP_WITHOUT_SUBSETS();
  ASSERT_TRUE(FcInit());
  std::string latin;
  {
    FontBook system;
    latin = system.file(Face::Latin, false).path;
  }
  FcConfig* was = FcConfigReference(nullptr);
  FcConfig* only_latin = FcConfigCreate();
  ASSERT_TRUE(FcConfigAppFontAddFile(only_latin, reinterpret_cast<const FcChar8*>(latin.c_str())));
  ASSERT_TRUE(FcConfigSetCurrent(only_latin));
  FcConfigDestroy(only_latin);  // the current configuration holds it
  {
    EXPECT_EQ(eng::sdl::fontconfig_file(Face::CjkJP, false).family, "Noto Sans");
    Logged logged;
    FontBook::Sources sources = FontBook::default_sources(logged.fn());
    sources.bundled = kBuiltData / "assets" / "fonts";
    FontBook book(std::move(sources));
    EXPECT_FALSE(book.file(Face::Latin, true).bundled);  // Noto Sans, regular for bold
    EXPECT_TRUE(book.file(Face::CjkJP, true).bundled);
    EXPECT_TRUE(book.has_char(Face::CjkJP, true, U'り'));
    EXPECT_EQ(logged.mentioning("cjk_jp_bold.otf"), 1);
  }
  FcConfigSetCurrent(was);
  FcConfigDestroy(was);
}
#endif

TEST(BundledFontsTest, AMissingSubsetIsLoggedOnceAndTheOtherFacesDrawOn) {
  SKIP_WITHOUT_SUBSETS();
  // A data folder whose fonts are the Latin ones alone.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("kidsums-latin-only-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "assets" / "fonts");
  for (const char* name : {"latin.ttf", "latin_bold.ttf"})
    std::filesystem::copy_file(kBuiltData / "assets" / "fonts" / name,
                               root / "assets" / "fonts" / name,
                               std::filesystem::copy_options::overwrite_existing);
  Logged logged;
  {
    ScopedEnv only_bundled("KIDSUMS_FONTS", "bundled");
    ScopedEnv data("KIDSUMS_ROOT", root.string());
    eng::sdl::TextRenderer renderer(logged.fn());
    for (int i = 0; i < 3; ++i) {
      SDL_Surface* s = renderer.render(label("りんごが 3こ", false), "ja");
      ASSERT_NE(s, nullptr);  // the digit, in Noto Sans
      EXPECT_GT(s->w, 10);
      SDL_FreeSurface(s);
    }
    SDL_Surface* s = renderer.render(label("Apples 3", false), "en");
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
  }
  std::filesystem::remove_all(root);
  EXPECT_EQ(logged.mentioning("cjk_jp.otf cannot be read"), 1);
  EXPECT_EQ(logged.mentioning("latin.ttf"), 0);
}

}  // namespace
