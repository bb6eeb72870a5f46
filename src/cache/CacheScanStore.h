#pragma once

#include "cache/ScanCache.h"
#include "cache/StoredScan.h"
#include "codes/CodeSignature.h"
#include "pipeline/ScanStore.h"
#include "scan/ScanRecord.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

// The scan cache behind the parallel scan's ScanStore: the walker looks each folder up in one
// query and asks for matches, the consuming thread stores what was read. A folder's entries of
// files that are gone are dropped when the walker moves on to the next folder. Entries count as
// read when their folder was looked up, which comes before their files were opened.
class CacheScanStore : public ScanStore {
public:
    // codes are the custom codes the scan searches.
    CacheScanStore(ScanCache& cache, std::span<const CustomCode> codes);
    // Tidies the last folder and writes what is waiting; the scan must be over.
    ~CacheScanStore() override;
    CacheScanStore(const CacheScanStore&) = delete;
    CacheScanStore& operator=(const CacheScanStore&) = delete;

    void lookupFolder(const std::string& folder) override;
    bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) override;
    void store(const ScanRecord& record, const FileStamp& stamp) override;

private:
    std::string keyOf(std::string_view path) const;
    void pruneFolder();
    std::int64_t lookedUpAt(std::string_view folder);

    ScanCache& m_cache;
    ScanContext m_context;
    std::string m_workingFolder;
    // The walker's own.
    std::string m_folder;
    FolderEntries m_entries;
    std::vector<bool> m_seen;
    ScanRecord m_decoded;
    // Shared between the walker and the consuming thread: folders in walk order with the time each
    // was looked up, until a record of a later folder is stored.
    std::mutex m_mutex;
    std::deque<std::pair<std::string, std::int64_t>> m_lookups;
};

} // namespace merovin
