#pragma once

#include <cstdint>
#include <string>

namespace merovin::bench {

// A small deterministic generator (splitmix64): the same numbers on every platform and library.
class BenchRandom {
public:
    explicit BenchRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // Uniform in [0, bound).
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(next() % bound); }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t m_state;
};

// The bytes of one file of the benchmark's mix, of about the given size.
std::string synthesizeMidiFile(BenchRandom& random, std::size_t size);

} // namespace merovin::bench
