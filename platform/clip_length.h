// How long an Ogg Vorbis voice clip lasts, read from its headers without decoding it: the
// sample rate of the identification header and the sample count of the last page. The
// window plays clips joined one after another, and the headless runner times its trace by
// the same lengths, so both say the same about when each clip starts.
#pragma once

#include <filesystem>

namespace eng {

// Seconds of sound in the file; 0 when it cannot be read or is not Ogg Vorbis.
double ogg_seconds(const std::filesystem::path& file);

}  // namespace eng
