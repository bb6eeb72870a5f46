#include "dupes/MusicFingerprint.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes: the walker never reads outside them, and the same bytes always give the same answer,
// also when the fingerprinter's working memory holds the last file's events.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static merovin::MusicFingerprinter reused;
    merovin::MusicFingerprinter fresh;
    const std::span<const std::uint8_t> bytes(data, size);
    if (reused(bytes) != fresh(bytes)) {
        std::abort();
    }
    return 0;
}
