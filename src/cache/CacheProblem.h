#pragma once

#include <string>

namespace merovin {

// Something the user should hear of once: the cache could not be used, so scans read every file
// (Unavailable), or it was damaged and has been moved aside and started afresh (Rebuilt).
struct CacheProblem {
    enum class Kind { Unavailable, Rebuilt };
    Kind kind = Kind::Unavailable;
    std::string file;    // the cache file (native bytes)
    std::string detail;  // SQLite's or the system's words
    std::string movedTo; // Rebuilt: where the damaged file went
};

} // namespace merovin
