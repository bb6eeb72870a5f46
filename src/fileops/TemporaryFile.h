#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace merovin {

class FileSystem;

// Creates a new hidden file with an unused name in the folder of path, open for writing in fd,
// so that a finished file can be published under path by one rename or link. The name is short,
// whatever the length of path's own name, and tells which process on which machine made it, so
// that one left by a crash can be recognised (see StaleTemporaries). The first time in a run
// that a folder gets a temporary file, stale ones of ours are removed from it (legacyName as
// removeStaleTemporaries takes it). Returns 0 or the errno of the failure.
int createTemporaryBeside(FileSystem& fs, const std::string& path, std::string& temporary, int& fd,
                          std::string_view legacyName = {});

// Every temporary name of ours starts so.
inline constexpr std::string_view TemporaryPrefix = ".merovin-";

// What a temporary name tells: ".merovin-PID-RANDOM-HOST". Names of older versions
// (".merovin-RANDOM") carry neither.
struct TemporaryOwner {
    int pid = 0;
    std::string host;
};

std::string temporaryName(int pid, unsigned random, std::string_view host);
// nullopt for a name that is not one of our temporaries at all; an owner with pid 0 for one of
// the older names that do not tell.
std::optional<TemporaryOwner> temporaryOwner(std::string_view name);

// This machine's name as temporary names carry it.
const std::string& thisHostName();

} // namespace merovin
