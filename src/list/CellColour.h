#pragma once

#include <cstdint>

namespace merovin {

// A cell's own text colour; a cell without one uses the list's text colour.
struct CellColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool set = false;

    static constexpr CellColour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, true}; }
    friend bool operator==(const CellColour&, const CellColour&) = default;
};

} // namespace merovin
