#pragma once

#include <string>

namespace merovin {

// merovin-play --render OUT SONG: renders the song into OUT, whose extension (.wav, .flac or
// .ogg) names the format, never replacing a file. 0 when written; else 1, with the reason on
// stderr.
int renderToFile(const std::string& out, const std::string& song);

} // namespace merovin
