/*
 * Computes a file's SHA-256 with nettle in a single update; the static_assert ties the array's
 * size to nettle's digest size.
 */
#include "dupes/ContentDigest.h"

#include <nettle/sha2.h>

namespace merovin {

ContentDigest contentDigest(std::span<const std::uint8_t> bytes) {
    static_assert(std::tuple_size_v<ContentDigest> == SHA256_DIGEST_SIZE);
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    ContentDigest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

} // namespace merovin
