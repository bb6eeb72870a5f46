#pragma once

#include "cache/CachedScanner.h"
#include "list/AddOptions.h"
#include "list/ListContext.h"
#include "platform/fs/FolderWalk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merovin {

struct ScanRecord;
class ParallelFolderAdd;
class ScanCacheHolder;

// The one road into the list (AddFileToList) and the folder walk that feeds it, with the two
// counter labels under the player.
class FileAdder {
public:
    FileAdder(ListContext context, AddOptions& options);
    ~FileAdder();

    // While one lives, AddFileToList scans through the scan cache (each folder looked up once);
    // when the outermost ends, what it stored is written and each problem of the cache is shown.
    class ScanSession {
    public:
        explicit ScanSession(FileAdder& adder, CachedScanner::Use use = CachedScanner::Use::ReadAndStore);
        ~ScanSession();
        ScanSession(const ScanSession&) = delete;
        ScanSession& operator=(const ScanSession&) = delete;

    private:
        FileAdder& m_adder;
        bool m_outermost;
    };

    // The cache scans go through from now on; nullptr (the default) reads every file.
    void setScanCache(ScanCacheHolder* cache) { m_cache = cache; }

    // Scans the file (when scan is true), adds or refreshes its row, drops the row when the
    // file is not there, updates the counters and lets the window handle its events.
    void AddFileToList(const std::string& path, bool scan);
    // AddFileToList's work after the scan, for a record scanned elsewhere; found is FileExists of its path.
    void addScannedRecord(const ScanRecord& record, bool found);
    // Adds the MIDI files of folder (and below it while FolderSub is checked) until Busy clears.
    void AddFolderFiles(std::string folder);
    // Adds the files in the order given, each as AddFileToList would, until Busy clears; they are
    // read ahead on the scan's threads.
    void AddChosenFiles(const std::vector<std::string>& paths);

    // The scan flag the adding commands pass: the opposite of AddScan.
    bool scanOnAdd() const { return !m_options.AddScan; }
    // The names taken for MIDI files: .midi and .kar too while MidiKar is checked.
    MidiNames midiNames() const { return m_options.MidiKar ? MidiNames::All : MidiNames::MidRmi; }

    const std::string& TipNow() const { return m_tipNow; }
    // The number of rows in the list now, whichever command added or removed them.
    std::string TipTotal() const;
    void showProcessedCount();
    // Called whenever TipNow or TipTotal changes.
    void setCountersChanged(std::function<void()> callback) { m_countersChanged = std::move(callback); }

private:
    void tellCacheProblems();
    // Runs add (a ParallelFolderAdd's run) with the scan cache as its store, in one scan session.
    void addInParallel(const std::function<void(ParallelFolderAdd&)>& add);

    ListContext m_context;
    AddOptions& m_options;
    std::string m_tipNow = "0";
    std::function<void()> m_countersChanged;
    ScanCacheHolder* m_cache = nullptr;
    std::unique_ptr<CachedScanner> m_scanner; // while a ScanSession lives
};

} // namespace merovin
