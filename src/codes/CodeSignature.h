#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merovin {

// A System Exclusive message as a Standard MIDI File stores it (F0, length, data, F7), where
// an open byte (nullopt) matches any value.
struct CodeSignature {
    std::vector<std::optional<std::uint8_t>> bytes;

    bool operator==(const CodeSignature&) const = default;
};

// A signature the user added under a name of their own.
struct CustomCode {
    std::string name;
    CodeSignature signature;

    bool operator==(const CustomCode&) const = default;
};

} // namespace merovin
