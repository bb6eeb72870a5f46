/*
 * Matches code signatures against raw bytes. codeMatchesAt tests one signature at one position,
 * with open bytes matching anything, and findCodes calls it at each F0 byte to mark which
 * signatures occur somewhere.
 */
#include "codes/CodeMatcher.h"

#include <cstring>

namespace merovin {

bool codeMatchesAt(const CodeSignature& signature, std::span<const std::uint8_t> data, std::size_t pos) {
    const auto& bytes = signature.bytes;
    // pos is checked first so that data.size() - pos cannot wrap; with size 10, pos 8 and a 4-byte
    // signature, 2 < 4 fails.
    if (pos > data.size() || data.size() - pos < bytes.size())
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] && *bytes[i] != data[pos + i])
            return false;
    }
    return true;
}

std::vector<bool> findCodes(std::span<const CodeSignature> signatures, std::span<const std::uint8_t> data) {
    std::vector<bool> found(signatures.size(), false);
    std::size_t missing = signatures.size();
    const std::uint8_t* begin = data.data();
    const std::uint8_t* end = begin + data.size();
    const std::uint8_t* at = begin;
    // Stops once every signature is found or no F0 remains; memchr jumps straight to the next
    // candidate.
    while (missing > 0 && at < end) {
        at = static_cast<const std::uint8_t*>(std::memchr(at, 0xF0, static_cast<std::size_t>(end - at)));
        if (at == nullptr)
            break;
        auto pos = static_cast<std::size_t>(at - begin);
        for (std::size_t i = 0; i < signatures.size(); ++i) {
            if (!found[i] && codeMatchesAt(signatures[i], data, pos)) {
                found[i] = true;
                --missing;
            }
        }
        // Steps past this F0 so memchr does not return it again.
        ++at;
    }
    return found;
}

} // namespace merovin
