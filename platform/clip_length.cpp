#include "platform/clip_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace eng {

namespace {

std::uint64_t little_endian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

double ogg_seconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  // An Ogg page: "OggS", version, flags, granule position (8 bytes), serial, sequence,
  // checksum, the segment count and that many segment lengths, then the segments.
  constexpr std::size_t kHeader = 27;
  std::uint64_t rate = 0, samples = 0;
  bool any_granule = false;
  for (std::size_t at = 0; at + kHeader <= data.size();) {
    const unsigned char* page = data.data() + at;
    if (std::memcmp(page, "OggS", 4) != 0) return 0;
    std::size_t segments = page[26];
    if (at + kHeader + segments > data.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += page[kHeader + i];
    const unsigned char* payload = page + kHeader + segments;
    if (at + kHeader + segments + body > data.size()) return 0;
    // The first packet: 0x01 "vorbis", version (4), channels (1), sample rate (4).
    if (rate == 0) {
      if (body < 16 || payload[0] != 1 || std::memcmp(payload + 1, "vorbis", 6) != 0) return 0;
      rate = little_endian(payload + 12, 4);
    }
    std::uint64_t granule = little_endian(page + 6, 8);
    if (granule != ~std::uint64_t{0}) {  // all ones: no packet ends on this page
      samples = granule;
      any_granule = true;
    }
    at += kHeader + segments + body;
  }
  if (rate == 0 || !any_granule) return 0;
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace eng
