#pragma once

#include "cache/ScanCache.h"
#include "cache/StoredScan.h"
#include "codes/CodeSignature.h"
#include "pipeline/ScanStore.h"
#include "scan/ScanRecord.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace merovin {

// The scan cache behind the parallel scan's ScanStore: the walker looks each folder up in one
// query and hands the folder's entries on to whichever threads match its files; the consuming
// thread stores what was read. The query for the folder the walker expects next runs on a thread
// of its own while the walker goes through the folder before. Once the last thread is done with a
// folder's entries, those of files that are gone are dropped. Entries count as read when their
// folder was looked up, which comes before their files were opened.
class CacheScanStore : public ScanStore {
public:
    // codes are the custom codes the scan searches.
    CacheScanStore(ScanCache& cache, std::span<const CustomCode> codes);
    // Writes what is waiting; the scan must be over and every folder it handed out released.
    ~CacheScanStore() override;
    CacheScanStore(const CacheScanStore&) = delete;
    CacheScanStore& operator=(const CacheScanStore&) = delete;

    std::shared_ptr<const StoredFolder> lookupFolder(const std::string& folder) override;
    void expectFolder(const std::string& folder) override;
    void store(const ScanRecord& record, const FileStamp& stamp) override;

private:
    class Folder;

    std::string keyOf(std::string_view path) const;
    std::int64_t lookedUpAt(std::string_view folder);
    // Moves the entries fetched ahead for key into entries; false when key was not fetched.
    bool takeAhead(const std::string& key, FolderEntries& entries);
    void fetchAhead();
    std::unique_ptr<Folder> spareFolder();
    // Called once every thread is done with folder: prunes it and keeps its room for another.
    void release(Folder* folder);

    ScanCache& m_cache;
    ScanContext m_context;
    std::string m_workingFolder;
    // Shared between the walker and the consuming thread: folders in walk order with the time each
    // was looked up, until a record of a later folder is stored.
    std::mutex m_mutex;
    std::deque<std::pair<std::string, std::int64_t>> m_lookups;
    // Folders released, their room kept for the next look-ups; from any thread.
    std::mutex m_spareMutex;
    std::vector<std::unique_ptr<Folder>> m_spare;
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
