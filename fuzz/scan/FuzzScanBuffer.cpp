// Arbitrary bytes as the contents of a MIDI-named file; the record must keep its rules.
#include "scan/ScanBuffer.h"
#include "scan/TextCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    merovin::ScanRecord record;
    merovin::scanMidiBuffer(data, size, record);
    int flags = 0;
    for (const bool found : record.Found) {
        flags += found ? 1 : 0;
    }
    const auto& title = record.Title;
    const bool trimmed = title.empty() || (title.front() != ' ' && title.back() != ' ');
    const bool consistent =
        record.CodeCount == flags && record.MusicSize >= 0 && merovin::isValidUtf8(title) && trimmed;
    if (!consistent) {
        std::abort();
    }
    merovin::displayText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
