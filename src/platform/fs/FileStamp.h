#pragma once

#include <cstdint>

namespace merovin {

// What identifies one version of a file's contents without reading it: a stored result for the
// file may be trusted only while every field still matches.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time, nanoseconds since the epoch
    std::int64_t changedNs = 0;  // status change time, nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

} // namespace merovin
