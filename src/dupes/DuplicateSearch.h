#pragma once

#include "cache/ScanCache.h"
#include "dupes/DuplicateGroups.h"
#include "platform/fs/FileStamp.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace merovin {

struct DuplicateSearchResult {
    std::vector<DuplicateGroup> groups; // indexes into the paths searched
    std::size_t examined = 0;           // files looked at, from the cache or read
    std::size_t withoutMusic = 0;       // of those, no MIDI or no message in them
    std::size_t unreadable = 0;         // of those, not read (gone, not allowed, not a file)
    bool stopped = false;               // ended early: the groups are empty then
};

// Finds the files of the same music among paths, and which of them are byte for byte the same: a
// pass over every file that fingerprints its opening, a second over the files that share an opening
// with another for the fingerprint of their whole song, then a digest of each member of a group that
// has another of its size. With a cache, a file whose stamp matches a stored entry is not read, and
// every file read is kept there, so a second search of an unchanged collection reads nothing. The
// fingerprint passes run on several threads, the calling one among them; the calling thread alone is
// told of each file, in the order of paths.
class DuplicateSearch {
public:
    // Called after each file; false stops the search.
    using Onward = std::function<bool()>;
    // Told of each file that could not be read, with the errno.
    using Problem = std::function<void(std::size_t index, int error)>;

    // Reads a whole file into bytes; 0 or the errno. Tests count the reads. Called from every thread.
    using ReadFile = std::function<int(const std::string& path, std::string& bytes)>;

    // Without a cache every file is read and nothing is kept. threads: how many fingerprint at once
    // (at least 1).
    explicit DuplicateSearch(ScanCache* cache, unsigned threads = 1, ReadFile readFile = readSongFile);
    ~DuplicateSearch();
    DuplicateSearch(const DuplicateSearch&) = delete;
    DuplicateSearch& operator=(const DuplicateSearch&) = delete;

    DuplicateSearchResult run(std::span<const std::string> paths, const Onward& onward, const Problem& problem = {});

private:
    // One file as the search goes: what is known of it, and its stamp when that was learnt.
    struct Entry {
        SongPrint print;
        std::optional<FileStamp> stamp;
        int error = 0;
    };
    // What one thread works with.
    struct Hands {
        MusicFingerprinter fingerprinter;
        std::string bytes;
    };
    Entry fingerprintOpening(const std::string& path, Hands& hands);
    void fingerprintWhole(const std::string& path, Entry& entry, Hands& hands);
    void digest(const std::string& path, Entry& entry);
    // Reads the file into bytes when it still has the stamp and size entry holds.
    bool readUnchanged(const std::string& path, const Entry& entry, std::string& bytes) const;
    bool fromCache(const std::string& key, const FileStamp& stamp, Entry& entry);
    void keep(const std::string& path, const Entry& entry, std::int64_t readNs);
    std::string keyOf(const std::string& path) const;

    static int readSongFile(const std::string& path, std::string& bytes);

    ScanCache* m_cache;
    unsigned m_threads;
    ReadFile m_readFile;
    std::string m_workingFolder;
    Hands m_hands; // the calling thread's
    std::mutex m_foldersMutex;
    std::map<std::string, FolderPrints, std::less<>> m_folders;
};

} // namespace merovin
