#pragma once

#include "cache/CacheProblem.h"
#include "cache/Sqlite.h"
#include "cache/StoredPrint.h"
#include "cache/StoredScan.h"
#include "platform/fs/StampLookup.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

struct ScanRecord;

struct ScanCacheOptions {
    std::function<std::int64_t()> clock = wallClockNs;
    // How long a write waits for another program's write to end before the cache is given up.
    int busyTimeoutMs = 5000;
    // Stored entries are written together, in one transaction at most this often.
    std::int64_t commitIntervalNs = 1'000'000'000;
    std::function<bool(const std::string& folder)> networkFolder = onNetworkFileSystem;
};

// The entries one folder holds, sorted by name. Filled again for folder after folder, it keeps the
// room of its entries' strings, so a walk through many folders allocates little.
class FolderEntries {
public:
    const StoredScan* find(std::string_view name) const;
    // The same, looking first at the entry at next, which then moves past the one found: a walk asks
    // for names in nearly the order they are kept, so most look-ups cost one comparison.
    const StoredScan* find(std::string_view name, std::size_t& next) const;
    std::span<const StoredScan> all() const { return {m_entries.data(), m_count}; }
    void clear() { m_count = 0; }

private:
    friend class ScanCache;
    std::vector<StoredScan> m_entries; // the first m_count hold the folder's entries
    std::size_t m_count = 0;
};

// The music fingerprints one folder holds, sorted by name.
class FolderPrints {
public:
    const StoredPrint* find(std::string_view name) const;

private:
    friend class ScanCache;
    std::vector<StoredPrint> m_entries;
};

// The SQLite database of scanned files, keyed by folder and name (path bytes), and beside the scans
// the music fingerprints of the files a duplicate search compared. Any thread may call it; one connection does every
// read and write. It never fails a scan: when the file cannot be opened, stays locked or cannot be written, the cache
// turns itself off (look-ups find nothing, stores are dropped) and says why once through takeProblem; a damaged file is
// moved aside to FILE.damaged and a fresh one started.
class ScanCache {
public:
    explicit ScanCache(std::string file, ScanCacheOptions options = {});
    ~ScanCache();
    ScanCache(const ScanCache&) = delete;
    ScanCache& operator=(const ScanCache&) = delete;

    const std::string& file() const { return m_file; }
    bool active() const;
    // Each problem is handed out once, oldest first.
    std::optional<CacheProblem> takeProblem();
    std::int64_t now() const { return m_options.clock(); }

    // Every entry stored for folder (a path ending in "/"), in one query.
    FolderEntries lookupFolder(const std::string& folder);
    // The same into entries, whose room is reused.
    void lookupFolder(const std::string& folder, FolderEntries& entries);
    // Keeps record for the file at path, read at readNs with stamp; written with the next batch.
    void store(const std::string& path, const FileStamp& stamp, std::int64_t readNs, const ScanRecord& record,
               std::uint64_t codes);
    // Every music fingerprint stored for folder, in one query.
    FolderPrints lookupPrints(const std::string& folder);
    // Keeps the fingerprint of the file at path (entry.name is set from it); written with the next batch.
    void storePrint(const std::string& path, StoredPrint entry);
    // Drops path's entries, its scan and its fingerprint, with the next batch.
    void forget(const std::string& path);
    // Writes what is waiting now.
    void flush();
    // Empties the cache; false (with a problem to take) when it could not.
    bool clear();

private:
    struct Pending {
        enum class Kind { Scan, Print, Remove };
        std::string folder;
        Kind kind = Kind::Scan;
        StoredScan entry;
        StoredPrint print;
    };

    int openFile();
    int setUp();
    int createSchema();
    int prepareStatements();
    void commitDue();
    void commitPending();
    int writePending();
    int writeScan(const Pending& pending);
    int writePrint(const Pending& pending);
    int writeRemoval(const Pending& pending);
    void queue(Pending pending);
    void fail(int code, const char* what);
    void rebuild(const std::string& why);
    void turnOff(const std::string& why);
    void closeDatabase();

    std::string m_file;
    ScanCacheOptions m_options;
    mutable std::mutex m_mutex;
    SqliteDatabase m_db;
    SqliteStatement m_select;
    SqliteStatement m_insert;
    SqliteStatement m_delete;
    SqliteStatement m_selectPrints;
    SqliteStatement m_insertPrint;
    SqliteStatement m_deletePrint;
    bool m_rebuilt = false;
    std::vector<Pending> m_pending;
    std::int64_t m_lastCommitNs = 0;
    std::vector<CacheProblem> m_problems;
};

// The folder part of path (up to and including its last "/") and its name.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path);

} // namespace merovin
