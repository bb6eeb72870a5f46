/*
 * Counts the online processors and derives the scanner count from them, never returning zero.
 */
#include "pipeline/WorkerCount.h"

#include <unistd.h>

namespace merovin {

unsigned onlineProcessors() {
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1;
}

unsigned scanWorkers(unsigned processors, bool songPlaying) {
    const unsigned workers = songPlaying ? processors - 1 : processors;
    // When processors is 0 and a song plays, processors - 1 wraps, so workers > processors catches
    // it.
    return workers == 0 || workers > processors ? 1 : workers;
}

} // namespace merovin
