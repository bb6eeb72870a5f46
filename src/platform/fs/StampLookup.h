#pragma once

#include "platform/fs/FileStamp.h"

#include <cstdint>
#include <optional>
#include <string>

namespace merovin {

// The stamp of the regular file path names, links followed; nullopt when it cannot be looked up or
// is no regular file.
std::optional<FileStamp> readFileStamp(const std::string& path);
// The same for name inside the open folder folderFd (AT_FDCWD: name is a path as above).
std::optional<FileStamp> readFileStampAt(int folderFd, const char* name);

// True when nothing is at path any more (links not followed).
bool pathGone(const std::string& path);

// True when the folder lives on a network file system (NFS, CIFS/SMB), where a shared-memory
// journal cannot be trusted between machines.
bool onNetworkFileSystem(const std::string& folder);

// The wall clock in nanoseconds since the epoch, as file times are kept.
std::int64_t wallClockNs();

} // namespace merovin
