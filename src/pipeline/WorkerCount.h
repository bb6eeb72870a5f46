#pragma once

namespace merovin {

// The processors the system has online now (at least 1).
unsigned onlineProcessors();

// Scanners for a scan: one per processor, but one fewer while a song plays, so that the song
// keeps a processor of its own (never fewer than 1).
unsigned scanWorkers(unsigned processors, bool songPlaying);

} // namespace merovin
