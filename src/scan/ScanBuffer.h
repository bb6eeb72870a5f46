#pragma once

#include "codes/CodeSignature.h"
#include "scan/ScanRecord.h"

#include <cstddef>
#include <span>

namespace merovin {

// Where the title comes from: the first track-name event, or for a karaoke file first its "@T"
// lyric line (see karaokeTitleBytes) and only without one the track name.
enum class TitleSource { TrackName, Karaoke };

// Classifies the whole contents of a file already known to be a MIDI candidate: unwraps RIFF
// RMID, checks the header, then sets MusicSize, CodeCount, Found and TitleBytes in one pass over
// the bytes. The custom codes are looked for in the same pass and set CustomFound, which always
// gets one flag per code. A buffer that is not MIDI leaves those fields 0, false and empty and
// sets NotMidi.
void scanMidiBuffer(const unsigned char* data, std::size_t length, ScanRecord& record,
                    std::span<const CustomCode> customCodes = {}, TitleSource titleSource = TitleSource::TrackName);

} // namespace merovin
