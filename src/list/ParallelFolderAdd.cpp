/*
 * Drives a ParallelScan and puts each of its events into the list on this thread. The constructor
 * copies the model's custom codes, FolderSub and the scan-on-add choice into the scan's settings.
 * run and runFiles start the scan with step as the callback. For each file, step either takes the
 * worker's record or adds the file again here, and at each folder's end it reconciles FolderSub
 * with what the scan did. After every file, the scan's option and worker limit are refreshed;
 * returning Busy lets Stop end the scan.
 */
#include "list/ParallelFolderAdd.h"

#include "list/FileAdder.h"
#include "list/ListModel.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "pipeline/WorkerCount.h"
#include "platform/fs/FolderWalk.h"

namespace merovin {

namespace {

// These values are fixed when the scan is built; file later compares the model's custom codes
// against the copy kept here.
ParallelScanSettings settingsFor(const ListModel& model, const AddOptions& options, unsigned processors, bool scan,
                                 MidiNames names, ScanStore* store) {
    ParallelScanSettings settings;
    settings.store = store;
    settings.workers = processors;
    settings.customCodes = model.customCodes();
    settings.descend = options.FolderSub;
    settings.scan = scan;
    settings.names = names;
    return settings;
}

} // namespace

ParallelFolderAdd::ParallelFolderAdd(ListContext context, FileAdder& adder, const AddOptions& options, ScanStore* store)
    : m_context(context), m_adder(adder), m_options(options), m_processors(onlineProcessors()),
      m_scan(settingsFor(context.model, options, m_processors, adder.scanOnAdd(), adder.midiNames(), store)) {}

void ParallelFolderAdd::run(const std::string& folder) {
    // The worker limit is set from the player's state at the moment the scan starts.
    m_scan.setWorkerLimit(workersNow());
    // The root's flag is true for the folder here and false for each named file in runFiles.
    m_scan.run({{folder, true}}, [this](const ScanEvent& event) { return step(event); });
}

void ParallelFolderAdd::runFiles(const std::vector<std::string>& paths) {
    std::vector<ScanRoot> roots;
    roots.reserve(paths.size());
    for (const std::string& path : paths) {
        roots.push_back({path, false});
    }
    m_scan.setWorkerLimit(workersNow());
    m_scan.run(roots, [this](const ScanEvent& event) { return step(event); });
}

bool ParallelFolderAdd::step(const ScanEvent& event) {
    // While a skipped folder is set, every event whose path begins with it is dropped. The first
    // event outside it clears the folder, relying on the walk order keeping a folder's events
    // together.
    if (!m_skipped.empty()) {
        if (event.path.substr(0, m_skipped.size()) == m_skipped) {
            return true;
        }
        m_skipped.clear();
    }
    switch (event.kind) {
    case ScanEvent::Kind::File:
        return file(event);
    case ScanEvent::Kind::FolderFilesDone:
        return folderFilesDone(event);
    case ScanEvent::Kind::UnreadableFolder:
        break; // passed over; the walk goes on with the next folder
    }
    return true;
}

bool ParallelFolderAdd::file(const ScanEvent& event) {
    const bool scan = m_adder.scanOnAdd();
    // The worker's record is used only when it was made with the scan choice now in force and the
    // same custom codes. For example, if scanning was switched on after a worker passed a file
    // unscanned, scanned is false while scan is true, so the file is added again and scanned here.
    if (event.scanned == scan && m_context.model.customCodes() == m_scan.customCodes()) {
        m_adder.addScannedRecord(*event.record, event.found);
    } else {
        m_adder.AddFileToList(event.record->Path, scan);
    }
    // Passes the current choice on, so files the scan has not yet reached follow it.
    m_scan.setScan(m_adder.scanOnAdd());
    m_scan.setWorkerLimit(workersNow());
    return m_context.work.Busy;
}

bool ParallelFolderAdd::folderFilesDone(const ScanEvent& event) {
    const bool descend = m_options.FolderSub;
    m_scan.setDescend(descend);
    // If the scan went into the sub-folders but FolderSub is now off, their events are dropped by
    // step. If it stayed out but FolderSub is now on, they are walked here.
    if (event.descended && !descend) {
        m_skipped = event.path;
    } else if (!event.descended && descend) {
        walkSubFoldersHere(std::string(event.path));
    }
    return m_context.work.Busy;
}

// The sub-folders the scan left out because FolderSub was still unchecked when it got there.
void ParallelFolderAdd::walkSubFoldersHere(const std::string& folder) {
    FolderWalkHooks hooks;
    // The walk ends on Stop and follows FolderSub as it changes during the walk.
    hooks.keepGoing = [this] { return m_context.work.Busy; };
    hooks.descend = [this] { return m_options.FolderSub; };
    hooks.names = m_scan.names();
    hooks.onFile = [this, &folder](const std::string& path, bool) {
        if (path.find('/', folder.size()) != std::string::npos) { // its own files are in the list already
            m_adder.AddFileToList(path, m_adder.scanOnAdd());
        }
    };
    // Errors are ignored, so an unreadable sub-folder is passed over without a message.
    hooks.onError = [](const std::string&, int) {};
    walkMidiFolder(folder, hooks);
}

unsigned ParallelFolderAdd::workersNow() const {
    // The worker count depends on whether the player has a file.
    return scanWorkers(m_processors, !m_context.player.playerFile().empty());
}

} // namespace merovin
