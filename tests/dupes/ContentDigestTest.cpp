/*
 * Checks that contentDigest is SHA-256 by comparing its hex output with the standard test vectors.
 */
#include "dupes/ContentDigest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace merovin {
namespace {

// Each byte becomes two lowercase hex digits, high nibble first, to match how the vectors are
// printed.
std::string hex(const ContentDigest& digest) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const auto byte : digest) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    return text;
}

ContentDigest digestOf(std::string_view text) {
    // Passes the characters as unsigned bytes, so an empty string hashes zero bytes.
    return contentDigest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// The digests of the published SHA-256 examples: stored digests stay comparable whatever library
// computes them.
TEST(ContentDigest, IsSha256) {
    EXPECT_EQ(hex(digestOf("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(digestOf("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(digestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes span many 64-byte blocks, so state carried between blocks is tested too.
    EXPECT_EQ(hex(digestOf(std::string(1'000'000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

} // namespace
} // namespace merovin
