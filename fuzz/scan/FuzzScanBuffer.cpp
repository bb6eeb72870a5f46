// Arbitrary bytes as the contents of a MIDI-named file; the record must keep its rules (a file
// not MIDI has nothing else set), and custom codes searched in the same pass must change nothing
// of the built-in results.
#include "codes/CodePatternParser.h"
#include "scan/ScanBuffer.h"
#include "text/TextCodec.h"
#include "text/TitleText.h"

#include <cstdlib>
#include <vector>

namespace {

merovin::CustomCode customCode(const char* name, const char* pattern) {
    return {name, *merovin::parseCodePattern(pattern).signature};
}

// A copy of the built-in gm entry, and a GS reset for any device.
const std::vector<merovin::CustomCode> CustomCodes = {
    customCode("gm copy", "F0 05 7E 7F 09 01 F7"),
    customCode("any GS", "F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"),
};

bool sameBuiltInResults(const merovin::ScanRecord& a, const merovin::ScanRecord& b) {
    return a.Found == b.Found && a.CodeCount == b.CodeCount && a.MusicSize == b.MusicSize &&
           a.TitleBytes == b.TitleBytes && a.NotMidi == b.NotMidi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    merovin::ScanRecord record;
    merovin::scanMidiBuffer(data, size, record);
    int flags = 0;
    for (const bool found : record.Found) {
        flags += found ? 1 : 0;
    }
    const auto title = merovin::titleText(record.TitleBytes);
    const bool trimmed = title.empty() || (title.front() != ' ' && title.back() != ' ');
    const bool consistent =
        record.CodeCount == flags && record.MusicSize >= 0 && merovin::isValidUtf8(title) && trimmed &&
        (!record.NotMidi || (record.CodeCount == 0 && record.MusicSize == 0 && record.TitleBytes.empty()));
    merovin::ScanRecord withCodes;
    merovin::scanMidiBuffer(data, size, withCodes, CustomCodes);
    const bool customConsistent = sameBuiltInResults(record, withCodes) && withCodes.CustomFound.size() == 2 &&
                                  withCodes.CustomFound[0] == withCodes.Found[0] &&
                                  (!withCodes.Found[2] || withCodes.CustomFound[1]);
    // A karaoke file differs at most in its title, which must then read as a title that is not empty.
    merovin::ScanRecord karaoke;
    merovin::scanMidiBuffer(data, size, karaoke, {}, merovin::TitleSource::Karaoke);
    const bool karaokeConsistent =
        karaoke.Found == record.Found && karaoke.MusicSize == record.MusicSize && karaoke.NotMidi == record.NotMidi &&
        (karaoke.TitleBytes == record.TitleBytes || !merovin::titleText(karaoke.TitleBytes).empty());
    if (!consistent || !customConsistent || !karaokeConsistent) {
        std::abort();
    }
    merovin::displayText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
