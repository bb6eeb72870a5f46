#pragma once

#include "player/PlayerView.h"

#include <string>

namespace merovin {

// What the visible time label shows: the elapsed time (or, while the progress bar is dragged,
// the time it points at) and, once the song's length is estimated, that length, both as
// h:mm:ss: "0:01:05 / 0:03:20".
std::string progressCaption(const PlayerView& view);

} // namespace merovin
