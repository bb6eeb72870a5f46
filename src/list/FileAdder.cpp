/*
 * Sends every file that reaches the list through one path: the file is scanned, or only looked up,
 * and then its row is added, refreshed or dropped. After each file the counters are updated and
 * the event loop runs. A ScanSession holds a CachedScanner on the FileAdder for as long as the
 * outermost session lives. Nested sessions reuse that scanner. Folder and multi-file adds open a
 * session and hand the work to a ParallelFolderAdd, which reports files back through AddFileToList
 * or addScannedRecord.
 */
#include "list/FileAdder.h"

#include "cache/CacheScanStore.h"
#include "cache/ScanCacheHolder.h"
#include "list/CacheProblemText.h"
#include "list/ListModel.h"
#include "list/ParallelFolderAdd.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecord.h"

#include <optional>

#include <utility>

namespace merovin {

FileAdder::FileAdder(ListContext context, AddOptions& options) : m_context(context), m_options(options) {}

FileAdder::~FileAdder() = default;

FileAdder::ScanSession::ScanSession(FileAdder& adder, CachedScanner::Use use)
    : m_adder(adder), m_outermost(!adder.m_scanner) {
    if (m_outermost) {
        ScanCache* cache = adder.m_cache != nullptr ? adder.m_cache->cache() : nullptr;
        adder.m_scanner = std::make_unique<CachedScanner>(cache, adder.m_context.model.customCodes(), use);
    }
}

FileAdder::ScanSession::~ScanSession() {
    if (m_outermost) {
        // The scanner is released before problems are reported, so the warnings come after
        // everything the session stored.
        m_adder.m_scanner.reset();
        m_adder.tellCacheProblems();
    }
}

// Once each: a cache that cannot be used stays off for the rest of the run.
void FileAdder::tellCacheProblems() {
    // takeProblem is called until it yields nothing, and each problem is shown in its own message
    // box.
    while (m_cache != nullptr) {
        const auto problem = m_cache->takeProblem();
        if (!problem) {
            break;
        }
        m_context.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
                                     cacheProblemText(*problem));
    }
}

void FileAdder::AddFileToList(const std::string& path, bool scan) {
    ScanRecord record;
    // A name outside the chosen set is never read, so it never goes through the cache either.
    if (scan && m_scanner && hasMidiExtension(path, midiNames())) {
        m_scanner->scan(path, record);
    } else {
        // Also used when scanning is off or no session is open; then no scan cache is involved.
        scanMidiFileReportingError(path, record, scan, m_context.model.customCodes(), false, midiNames());
    }
    // A scanned record was made from the file itself, which was there: no second look-up.
    addScannedRecord(record, record.CodeCount >= 0 || FileExists(record.Path));
}

void FileAdder::addScannedRecord(const ScanRecord& record, bool found) {
    ListModel& model = m_context.model;
    // addRow returns 0 when the path already has a row. findRow then gives that row's index, so
    // the existing row is refreshed in place.
    int index = model.addRow(record.Path);
    if (index == 0) {
        index = model.findRow(record.Path);
    }
    // The row is written even when it is about to be removed, so the observers also hear
    // rowChanged before the removal.
    model.writeScan(index, record);
    if (found) {
        model.makeVisible(index);
    } else {
        model.removeRow(index);
    }
    WorkState& work = m_context.work;
    // Every file counts as processed, including one whose row was just dropped.
    ++work.ProcessedCount;
    m_tipNow = std::to_string(work.ProcessedCount);
    if (m_countersChanged) {
        m_countersChanged();
    }
    // Running the event loop here lets the window redraw and lets Stop clear Busy between files.
    m_context.yield.processEvents();
}

std::string FileAdder::TipTotal() const {
    return std::to_string(m_context.model.count());
}

void FileAdder::showProcessedCount() {
    m_tipNow = std::to_string(m_context.work.ProcessedCount);
    if (m_countersChanged) {
        m_countersChanged();
    }
}

void FileAdder::AddFolderFiles(std::string folder) {
    // An empty folder, or Busy already cleared, adds nothing and opens no session.
    if (folder.empty() || !m_context.work.Busy) {
        return;
    }
    addInParallel([&folder](ParallelFolderAdd& add) { add.run(folder); });
}

void FileAdder::AddChosenFiles(const std::vector<std::string>& paths) {
    if (paths.empty() || !m_context.work.Busy) {
        return;
    }
    addInParallel([&paths](ParallelFolderAdd& add) { add.runFiles(paths); });
}

void FileAdder::addInParallel(const std::function<void(ParallelFolderAdd&)>& add) {
    // Files the parallel scan hands back to AddFileToList (an option switched on the way) share
    // this session's look-ups.
    ScanSession session(*this);
    ScanCache* cache = m_cache != nullptr ? m_cache->cache() : nullptr;
    std::optional<CacheScanStore> store;
    if (cache != nullptr) {
        // Without a cache, ParallelFolderAdd receives nullptr as its store.
        store.emplace(*cache, m_context.model.customCodes());
    }
    ParallelFolderAdd parallel(m_context, *this, m_options, store ? &*store : nullptr);
    // parallel and store are destroyed before session, in reverse order of declaration. So the
    // scanner is released and cache problems are reported only after the parallel add and its
    // store are gone.
    add(parallel);
}

} // namespace merovin
