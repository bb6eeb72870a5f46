#pragma once

#include "codes/CodeSignature.h"
#include "pipeline/ScanEvent.h"
#include "pipeline/ScanStore.h"
#include "platform/fs/FolderWalk.h"

#include <atomic>
#include <functional>
#include <vector>

namespace merovin {

struct ParallelScanSettings {
    // Scanner threads. With 1, everything runs on the calling thread, one file after the other.
    unsigned workers = 1;
    std::vector<CustomCode> customCodes; // searched in every file besides the built-in codes
    ScanStore* store = nullptr;          // optional; see ScanStore for the threads that call it
    bool descend = true;                 // walk sub-folders (changeable while running)
    bool scan = true;                    // read the files, not only find them (changeable while running)
    MidiNames names = MidiNames::All;    // the names a folder walk lists and a scan reads as MIDI
};

// Walks folders and scans their MIDI files with several threads while the results come out in
// exactly the order of a single-threaded walk. One walker thread lists folders, scanner threads
// ask the store about them (a stat and a match), open, read and classify them, and the calling thread gets every step
// in walk order. Once a read has had to wait for the disk, the walker opens each file ahead of its turn instead and
// asks the system to start reading it, so a cold disk or a network share has many reads under way. A fixed window of
// steps bounds memory and open files on any tree.
class ParallelScan {
public:
    // Returns false to end the scan: no step follows, and run returns once the threads have
    // finished the file each one holds.
    using Consumer = std::function<bool(const ScanEvent&)>;

    explicit ParallelScan(ParallelScanSettings settings);

    // Scans the roots in order: a folder is walked (see walkMidiFolder), anything else is one named
    // file that always gives a File step. Calls consume on the calling thread for every step.
    void run(const std::vector<ScanRoot>& roots, const Consumer& consume);

    // From within consume: apply to the folders and files the walk reaches from now on. The walker
    // may already be a window ahead; each step says how it was handled (scanned, descended).
    void setDescend(bool descend) { m_descend.store(descend, std::memory_order_relaxed); }
    void setScan(bool scan) { m_scan.store(scan, std::memory_order_relaxed); }
    // From within consume: how many scanners may work at once (1 up to workers).
    void setWorkerLimit(unsigned limit);

    const std::vector<CustomCode>& customCodes() const { return m_settings.customCodes; }
    MidiNames names() const { return m_settings.names; }

private:
    class Run;

    ParallelScanSettings m_settings;
    std::atomic<bool> m_descend;
    std::atomic<bool> m_scan;
    std::atomic<unsigned> m_workerLimit;
    std::function<void(unsigned)> m_applyLimit;
};

} // namespace merovin
