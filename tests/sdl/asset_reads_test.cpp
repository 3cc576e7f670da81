// The window's data files (pictures, voices, fonts) come through the asset reader.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/data_root.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "sdl/canvas.h"
#include "support/counting_reader.h"

namespace {

TEST(AssetReadsTest, APictureIsDecodedFromTheReader) {
  sdl_support::Canvas canvas(200, 200);
  eng::sdl::Assets assets(eng::data_root() / "assets");
  // The reader isn't passed to the painter. It takes effect by existing, so it must be alive when
  // the picture is painted.
  testing_support::CountingReader reader;
  // Any message from the painter fails the test, so a picture that opened but couldn't be decoded
  // doesn't go unnoticed.
  eng::sdl::Painter painter(canvas.renderer, assets, [](const std::string& t) { FAIL() << t; });
  eng::sdl::DrawList list;
  eng::sdl::DrawItem card;
  card.what = "kards/kard7";
  card.rect = {10, 10, 100, 100};
  list.items.push_back(card);
  painter.paint(list, "en");
  EXPECT_TRUE(reader.opened_file("assets/kards/kard7.png"));
  EXPECT_EQ(painter.pictures_kept(), 1u);
}

TEST(AssetReadsTest, AVoiceIsDecodedFromTheReader) {
  // The dummy driver lets the sound play without a device. The inner block ends the audio before
  // the variable is taken away again.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    testing_support::CountingReader reader;
    std::vector<std::string> logged;
    eng::sdl::Audio audio([&](const std::string& t) { logged.push_back(t); });
    audio.play(eng::data_root() / "assets" / "yes_ge.ogg");
    EXPECT_TRUE(reader.opened_file("assets/yes_ge.ogg"));
    EXPECT_EQ(audio.playing(), 1);
    EXPECT_TRUE(logged.empty());
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(AssetReadsTest, AFontIsOpenedFromTheReader) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    testing_support::CountingReader reader;
    eng::sdl::FontBook book;
    const auto& file = book.file(eng::sdl::Face::Latin, false);
    // Without a font file the checks below would have nothing to open, so the test stops here.
    ASSERT_FALSE(file.path.empty());
    EXPECT_NE(book.font(eng::sdl::Face::Latin, false, 24), nullptr);
    EXPECT_TRUE(reader.opened_file(file.path));
    // Fonts must be closed while SDL_ttf is still running; the block also ends the book before
    // TTF_Quit.
    book.close_fonts();
  }
  TTF_Quit();
}

}  // namespace
