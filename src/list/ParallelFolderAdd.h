#pragma once

#include "list/AddOptions.h"
#include "list/ListContext.h"
#include "pipeline/ParallelScan.h"

#include <string>
#include <vector>

namespace merovin {

class FileAdder;

// Adds a folder's MIDI files (and its sub-folders' while FolderSub is checked), or files named one by
// one, through the parallel scan: the files come in walk order and go into the list one by one, as AddFileToList would
// add them, with the counters, the yield and Stop after each. The scan runs ahead on other threads; where the user
// switched an option after it passed a file or folder, that file is scanned again here, or that folder's sub-folders
// are skipped or walked here, so every option applies from the next file exactly as in a walk on one thread.
class ParallelFolderAdd {
public:
    // store, when given, is where scanned records are looked up before reading and kept after.
    ParallelFolderAdd(ListContext context, FileAdder& adder, const AddOptions& options, ScanStore* store = nullptr);

    void run(const std::string& folder);
    // The files named, in the order given, each as AddFileToList would add it.
    void runFiles(const std::vector<std::string>& paths);

private:
    bool step(const ScanEvent& event);
    bool file(const ScanEvent& event);
    bool folderFilesDone(const ScanEvent& event);
    void walkSubFoldersHere(const std::string& folder);
    unsigned workersNow() const;

    ListContext m_context;
    FileAdder& m_adder;
    const AddOptions& m_options;
    unsigned m_processors;
    ParallelScan m_scan;
    std::string m_skipped; // a folder whose sub-folders the scan walked after FolderSub was unchecked
};

} // namespace merovin
