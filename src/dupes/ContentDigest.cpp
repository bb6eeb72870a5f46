#include "dupes/ContentDigest.h"

#include <openssl/evp.h>

namespace merovin {

std::optional<ContentDigest> contentDigest(std::span<const std::uint8_t> bytes) {
    ContentDigest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size()) {
        return std::nullopt;
    }
    return digest;
}

} // namespace merovin
