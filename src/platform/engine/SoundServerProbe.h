#pragma once

#include "platform/engine/AudioDriverChoice.h"

namespace merovin {

// Asks, without starting anything, whether a PulseAudio (or pipewire-pulse) server accepts a
// connection on its socket and whether a JACK server is running. Also tells libjack never to
// start a server of its own in this process.
AnsweringServers probeSoundServers();

} // namespace merovin
