#pragma once

#include "cache/ScanCache.h"
#include "cache/StoredScan.h"
#include "codes/CodeSignature.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace merovin {

struct ScanRecord;

// One scan run's road through the cache, on one thread: scans as scanMidiFileReportingError does,
// but a file whose entry is trusted (isTrusted) is not read, and every file read is stored. Each
// folder's entries are looked up once per run, in one query. A walk names each folder it enters;
// when it enters the next, the entries of the last one's files that no longer exist are dropped,
// so the cache does not grow without bound.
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
    struct Folder {
        FolderEntries entries;
        std::vector<bool> seen; // by index into entries
    };

    std::string keyOf(const std::string& path) const;
    Folder& folderNamed(const std::string& folder);
    void closeWalkedFolder();
    bool fromCache(Folder& folder, const std::string& path, std::string_view name, const FileStamp& stamp,
                   ScanRecord& record);

    ScanCache* m_cache;
    std::span<const CustomCode> m_codes;
    ScanContext m_context;
    Use m_use;
    std::string m_workingFolder;
    std::unordered_map<std::string, Folder> m_folders;
    std::string m_walkedFolder; // the folder the walk entered last; empty when none
    bool m_lastFromCache = false;
};

} // namespace merovin
