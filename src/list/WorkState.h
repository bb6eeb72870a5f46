#pragma once

#include <cstdint>

namespace merovin {

// The program-wide state of the long-command protocol. One instance lives as long as the
// window; every long command and the Stop button share it.
struct WorkState {
    bool Busy = false;
    std::int32_t ProcessedCount = 0;
    std::int32_t CurrentRow = 0; // 1-based row last clicked or found; 0 for none

    void BeginWork() {
        Busy = true;
        ProcessedCount = 0;
    }
};

} // namespace merovin
