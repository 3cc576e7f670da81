// The question clips decoded: each holds sound (not silence), none is clipped (no run of
// samples stuck at full scale), and each lasts as long as its headers say, which is what the
// trace and the window time the joined clips by.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/clip_length.h"
#include "platform/data_root.h"

namespace {

struct Decoded {
  long rate = 0;
  int channels = 0;
  std::vector<short> samples;
};

bool decode(const std::filesystem::path& file, Decoded& out) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  out.rate = info->rate;
  out.channels = info->channels;
  char buf[8192];
  int section = 0;
  for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) {
    const short* s = reinterpret_cast<const short*>(buf);
    out.samples.insert(out.samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return true;
}

TEST(VoiceClipsTest, EveryQuestionClipHoldsSoundUnclippedAndLastsWhatItsHeadersSay) {
  std::filesystem::path dir = eng::data_root() / "assets" / "q";
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".ogg") continue;
    ++clips;
    std::string name = entry.path().lexically_relative(dir).string();
    Decoded d;
    ASSERT_TRUE(decode(entry.path(), d)) << name;
    ASSERT_EQ(d.channels, 1) << name;
    ASSERT_FALSE(d.samples.empty()) << name;
    double sum = 0;
    int peak = 0, run = 0, longest_run = 0;
    for (short s : d.samples) {
      int a = std::abs(static_cast<int>(s));
      peak = std::max(peak, a);
      sum += static_cast<double>(s) * s;
      run = a >= 32767 ? run + 1 : 0;
      longest_run = std::max(longest_run, run);
    }
    double rms = std::sqrt(sum / static_cast<double>(d.samples.size())) / 32768;
    // The clips are brought to a peak of -1 dB: speech is far above these floors.
    EXPECT_GT(peak, 32768 / 4) << name << ": almost silent";
    EXPECT_GT(rms, 0.02) << name << ": almost silent";
    EXPECT_LT(longest_run, 3) << name << ": clipped";
    double decoded = static_cast<double>(d.samples.size()) / static_cast<double>(d.rate);
    EXPECT_NEAR(eng::ogg_seconds(entry.path()), decoded, 1e-3) << name;
  }
  EXPECT_GT(clips, 0);
}

TEST(VoiceClipsTest, ALengthIsZeroForAFileThatIsNotOggVorbis) {
  EXPECT_EQ(eng::ogg_seconds(eng::data_root() / "assets" / "no_such_clip.ogg"), 0);
  EXPECT_EQ(eng::ogg_seconds(eng::data_root() / "assets" / "nav" / "speaker.png"), 0);
}

}  // namespace
