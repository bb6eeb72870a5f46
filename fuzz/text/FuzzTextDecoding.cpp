// Arbitrary bytes as a title or a name: every reading is valid UTF-8, and auto-detection never
// replaces a byte that some candidate encoding reads.
#include "text/EncodingGuess.h"
#include "text/TextCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool someoneReadsAll = merovin::isValidUtf8(bytes);
    for (const auto& name : merovin::TextEncodingNames) {
        const auto decoded = merovin::decodeText(bytes, name.encoding);
        const auto shown = merovin::displayText(bytes, name.encoding);
        if (!merovin::isValidUtf8(decoded.text) || !merovin::isValidUtf8(shown) || decoded.replaced > size) {
            std::abort();
        }
        if (name.encoding != merovin::TextEncoding::Auto && name.encoding != merovin::TextEncoding::Utf8) {
            someoneReadsAll = someoneReadsAll || decoded.replaced == 0;
        }
    }
    if (someoneReadsAll && merovin::decodeText(bytes, merovin::TextEncoding::Auto).replaced != 0) {
        std::abort();
    }
    return 0;
}
