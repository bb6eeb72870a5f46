#pragma once

#include "cache/CachedScanner.h"
#include "cache/ScanCache.h"
#include "fs/TempTree.h"
#include "scan/MidiBytes.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace merovin::testing {

using namespace std::string_literals;

inline const std::string GmReset = "\xF0\x05\x7E\x7F\x09\x01\xF7"s;
inline const std::string Gm2Reset = "\xF0\x05\x7E\x7F\x09\x03\xF7"s; // as long as GmReset
inline const std::string GsReset = "\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7"s;

// A song with a title and one reset message.
inline std::string song(const std::string& title, const std::string& reset) {
    return smf("\0\xFF\x03"s + static_cast<char>(title.size()) + title + "\0"s + reset + "\0\xFF\x2F\0"s);
}

inline bool sameRecord(const ScanRecord& a, const ScanRecord& b) {
    return a.Path == b.Path && a.TitleBytes == b.TitleBytes && a.MusicSize == b.MusicSize && a.FileSize == b.FileSize &&
           a.Attributes == b.Attributes && a.CodeCount == b.CodeCount && a.Found == b.Found &&
           a.CustomFound == b.CustomFound && a.NotMidi == b.NotMidi;
}

inline ScanRecord readFresh(const std::string& path, std::span<const CustomCode> codes = {}) {
    ScanRecord record;
    scanMidiFileReportingError(path, record, true, codes);
    return record;
}

inline void setModified(const std::string& path, std::int64_t ns) {
    const timespec times[2] = {{0, UTIME_OMIT}, {ns / 1'000'000'000, ns % 1'000'000'000}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline std::int64_t modifiedNs(const std::string& path) {
    return readFileStamp(path).value_or(FileStamp{}).modifiedNs;
}

// File times come from a coarse kernel clock (a few milliseconds a tick). Touches a probe file
// until its change time passes path's, so that a change made afterwards gets a time of its own,
// as it would on a real day where scans and edits are seconds apart.
inline void passFileClockTick(const std::string& path) {
    const std::string probe = path + ".tick";
    const auto last = readFileStamp(path).value_or(FileStamp{}).changedNs;
    while (readFileStamp(probe).value_or(FileStamp{}).changedNs <= last) {
        if (::chmod(probe.c_str(), 0644) != 0) {
            ::close(::creat(probe.c_str(), 0644));
        }
    }
    ::unlink(probe.c_str());
}

// Runs check in a child process that has given up root, so that file permissions hold for it;
// without root, runs it here. True when check returned true.
inline bool runUnprivileged(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A temporary tree with a cache file in it and a clock the test sets.
class CacheFixture {
public:
    static constexpr std::int64_t Second = 1'000'000'000;

    CacheFixture() {
        ::chmod(tree.root().c_str(), 0777); // room for an unprivileged child's files too
        // A scan long after the files were written, so that their entries are trusted.
        clockNs = wallClockNs() + 60 * Second;
    }

    ScanCacheOptions options() {
        ScanCacheOptions options;
        options.clock = [this] { return clockNs; };
        options.busyTimeoutMs = 50;
        options.networkFolder = [](const std::string&) { return false; };
        return options;
    }

    // Scans path through a fresh scanner over cache; fromCache tells whether it was read.
    ScanRecord scanThrough(ScanCache& cache, const std::string& path, bool& fromCache,
                           std::span<const CustomCode> codes = {}) {
        CachedScanner scanner(&cache, codes);
        ScanRecord record;
        scanner.scan(path, record);
        fromCache = scanner.lastFromCache();
        return record;
    }

    TempTree tree;
    std::string cacheFile = tree.path("cache/scans.sqlite");
    std::int64_t clockNs = 0;
};

} // namespace merovin::testing
