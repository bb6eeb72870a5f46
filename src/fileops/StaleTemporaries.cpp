/*
 * Tidies one folder of temporary files left by crashed writers. Each name is matched against the
 * current temporary pattern, through temporaryOwner, or against the legacy mkstemp pattern. A
 * match is removed only if it is a regular file and is either older than the cutoff or owned by a
 * process on this machine that no longer runs.
 */
#include "fileops/StaleTemporaries.h"

#include "fileops/FileSystem.h"
#include "fileops/TemporaryFile.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace merovin {

namespace {

constexpr std::int64_t NsPerSecond = 1000000000;
constexpr std::size_t MkstempLetters = 6;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// mkstemp's suffix; a digit and a letter both, so that a user's "Quillet.ini.backup" is not taken
// for one.
bool isLegacyTemporary(std::string_view name, std::string_view legacyName) {
    // With legacyName "app.ini", "app.ini.a1B2c3" is 14 characters and passes, while
    // "app.ini.backup" fails for want of a digit.
    if (legacyName.empty() || name.size() != legacyName.size() + 1 + MkstempLetters || !name.starts_with(legacyName) ||
        name[legacyName.size()] != '.') {
        return false;
    }
    const std::string_view suffix = name.substr(legacyName.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), [](char c) { return isDigit(c) || isLetter(c); }) &&
           std::any_of(suffix.begin(), suffix.end(), isDigit) && std::any_of(suffix.begin(), suffix.end(), isLetter);
}

bool ownerIsGone(FileSystem& fs, std::string_view name) {
    const auto owner = temporaryOwner(name);
    // A pid means something only on this host. Pid 0, from older names, is left to age out, and
    // this process's own files are never taken.
    return owner && owner->pid != 0 && owner->host == thisHostName() && owner->pid != ::getpid() &&
           !fs.processRunning(owner->pid);
}

} // namespace

void removeStaleTemporaries(FileSystem& fs, const std::string& folder, std::string_view legacyName) {
    std::vector<std::string> names;
    if (fs.listFolder(folder.empty() ? "." : folder, names) != 0) {
        return;
    }
    // With now at 10000 s, the cutoff is 6400 × 10⁹ ns.
    const std::int64_t oldestFresh = (fs.now() - StaleTemporaryAgeSeconds) * NsPerSecond;
    for (const std::string& name : names) {
        if (!temporaryOwner(name) && !isLegacyTemporary(name, legacyName)) {
            continue;
        }
        // folder must end in a separator; an empty folder lists "." and yields a bare relative
        // name.
        const std::string path = folder + name;
        FileFacts facts;
        // facts does not follow links, so a link bearing our name is left alone.
        if (fs.facts(path, facts) != 0 || facts.kind != FileKind::Regular) {
            continue;
        }
        if (facts.modifiedNs < oldestFresh || ownerIsGone(fs, name)) {
            fs.remove(path);
        }
    }
}

} // namespace merovin
