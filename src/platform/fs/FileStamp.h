#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace merovin {

// What identifies one state of a file's content without reading it: which file it is (device and
// inode) and the size and times that every change of its bytes moves. The change time catches a
// write whose size and modification time were put back afterwards.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    std::int64_t changedNs = 0;  // since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file path names, links followed; nullopt when it cannot be looked up.
std::optional<FileStamp> readFileStamp(const std::string& path);

// True when nothing is at path any more (links not followed).
bool pathGone(const std::string& path);

// True when the folder lives on a network file system (NFS, CIFS/SMB), where a shared-memory
// journal cannot be trusted between machines.
bool onNetworkFileSystem(const std::string& folder);

// The wall clock in nanoseconds since the epoch, as file times are kept.
std::int64_t wallClockNs();

} // namespace merovin
