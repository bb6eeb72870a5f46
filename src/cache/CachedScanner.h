#pragma once

#include "cache/ScanCache.h"
#include "cache/StoredScan.h"
#include "codes/CodeSignature.h"

#include <span>
#include <string>
#include <vector>

namespace merovin {

struct ScanRecord;

// One scan run's road through the cache, on one thread: scans as scanMidiFileReportingError does,
// but a file whose entry is trusted (isTrusted) is not read, and every file read is stored. A walk
// names each folder it enters; when the run moves on from that folder, the entries of its files
// that no longer exist are dropped, so the cache does not grow without bound.
class CachedScanner {
public:
    enum class Use {
        ReadAndStore, // trusted entries stand for the files
        StoreOnly     // every file is read (a rescan the user asked for); the results are stored
    };

    // Without a cache every file is read and nothing is kept. codes must outlive the scanner.
    CachedScanner(ScanCache* cache, std::span<const CustomCode> codes, Use use = Use::ReadAndStore);
    ~CachedScanner();
    CachedScanner(const CachedScanner&) = delete;
    CachedScanner& operator=(const CachedScanner&) = delete;

    // A walk entered folder (a path ending in "/"); its entries are looked up now, in one query.
    void enterFolder(const std::string& folder);
    // As scanMidiFileReportingError(path, record, true, codes, listedRegular).
    int scan(const std::string& path, ScanRecord& record, bool listedRegular = false);
    // Whether the last scan's record came from the cache.
    bool lastFromCache() const { return m_lastFromCache; }
    // Tidies the last folder and writes what is waiting; called by the destructor too.
    void finish();

private:
    std::string keyOf(const std::string& path) const;
    void openFolder(std::string folder, bool walked);
    void closeFolder();
    bool fromCache(const std::string& path, std::string_view name, const FileStamp& stamp, ScanRecord& record);

    ScanCache* m_cache;
    std::span<const CustomCode> m_codes;
    ScanContext m_context;
    Use m_use;
    std::string m_workingFolder;
    bool m_haveFolder = false;
    bool m_walked = false;
    std::string m_folder;
    FolderEntries m_entries;
    std::vector<bool> m_seen; // by index into m_entries
    bool m_lastFromCache = false;
};

} // namespace merovin
