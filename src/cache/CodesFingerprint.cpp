#include "cache/CodesFingerprint.h"

namespace merovin {

namespace {

// 64-bit FNV-1a.
class Fnv1a {
public:
    void add(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            m_hash = (m_hash ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3;
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325;
};

} // namespace

std::uint64_t codesFingerprint(std::span<const CustomCode> codes) {
    Fnv1a hash;
    hash.add(codes.size(), 4);
    for (const auto& code : codes) {
        hash.add(code.signature.bytes.size(), 4);
        // An open byte is 0x100, outside the values a fixed byte can take.
        for (const auto& byte : code.signature.bytes) {
            hash.add(byte ? *byte : 0x100, 2);
        }
    }
    return hash.value();
}

} // namespace merovin
