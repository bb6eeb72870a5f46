#include "dupes/MusicFingerprint.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes: the walker never reads outside them, and the same bytes always give the same answer,
// also when the fingerprinter's working memory holds the last file's tempo map; an opening that
// holds the whole song is the whole song's fingerprint.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static merovin::MusicFingerprinter reused;
    merovin::MusicFingerprinter fresh;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto whole = fresh(bytes);
    if (reused(bytes) != whole) {
        std::abort();
    }
    const auto opening = reused.opening(bytes);
    if (opening.has_value() != whole.has_value() || (opening && opening->whole && opening->fingerprint != *whole)) {
        std::abort();
    }
    return 0;
}
