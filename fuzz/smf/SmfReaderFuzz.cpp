#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <cstddef>
#include <cstdint>

// Any bytes: the reader loads or refuses them, and a loaded song answers time questions
// everywhere along its length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = merovin::smf::readSong({data, size});
    if (!result.song) {
        return 0;
    }
    const auto& song = *result.song;
    const merovin::smf::TempoMap map(song.tempos);
    for (const auto& event : song.events) {
        (void)song.message(event);
        (void)map.tickAt(map.secondsAt(event.tick));
        (void)merovin::smf::tempoAt(song, event.tick);
        (void)merovin::smf::signatureAt(song, event.tick);
    }
    return 0;
}
