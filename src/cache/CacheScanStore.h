#pragma once

#include "cache/ScanCache.h"
#include "cache/StoredScan.h"
#include "codes/CodeSignature.h"
#include "pipeline/ScanStore.h"
#include "scan/ScanRecord.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace merovin {

// The scan cache behind the parallel scan's ScanStore: the walker looks each folder up in one
// query and asks for matches, the consuming thread stores what was read. The query for the folder
// the walker expects next runs on a thread of its own while the walker matches the files before
// it. A folder's entries of files that are gone are dropped when the walker moves on to the next
// folder. Entries count as read when their folder was looked up, which comes before their files
// were opened.
class CacheScanStore : public ScanStore {
public:
    // codes are the custom codes the scan searches.
    CacheScanStore(ScanCache& cache, std::span<const CustomCode> codes);
    // Tidies the last folder and writes what is waiting; the scan must be over.
    ~CacheScanStore() override;
    CacheScanStore(const CacheScanStore&) = delete;
    CacheScanStore& operator=(const CacheScanStore&) = delete;

    void lookupFolder(const std::string& folder) override;
    void expectFolder(const std::string& folder) override;
    bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) override;
    void store(const ScanRecord& record, const FileStamp& stamp) override;

private:
    std::string keyOf(std::string_view path) const;
    void pruneFolder();
    std::int64_t lookedUpAt(std::string_view folder);
    // Moves the entries fetched ahead for key into m_entries; false when key was not fetched.
    bool takeAhead(const std::string& key);
    void fetchAhead();

    ScanCache& m_cache;
    ScanContext m_context;
    std::string m_workingFolder;
    // The walker's own.
    std::string m_folder;
    FolderEntries m_entries;
    std::size_t m_nextEntry = 0; // where the next match looks first
    std::vector<bool> m_seen;
    ScanRecord m_decoded;
    // Shared between the walker and the consuming thread: folders in walk order with the time each
    // was looked up, until a record of a later folder is stored.
    std::mutex m_mutex;
    std::deque<std::pair<std::string, std::int64_t>> m_lookups;
    // Between the walker and the thread that fetches ahead. m_ahead is that thread's while a fetch
    // is asked and not done.
    std::mutex m_aheadMutex;
    std::condition_variable m_aheadChanged;
    std::string m_aheadKey;
    FolderEntries m_ahead;
    bool m_aheadAsked = false;
    bool m_aheadDone = false;
    bool m_stopping = false;
    std::thread m_aheadThread; // started with the first folder expected
};

} // namespace merovin
