#include "pipeline/ParallelScan.h"

#include "pipeline/ReorderWindow.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/SharedFolder.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <thread>
#include <utility>

namespace merovin {

namespace {

// Steps between the walker and the consumer: enough that the threads meet seldom, few enough
// records to be nothing on any machine.
constexpr std::size_t WindowSteps = 512;
// Steps ahead of the consumer while the walker opens the files: enough reads under way for a slow
// disk, few enough open files for any limit on them.
constexpr std::size_t OpenFilesAhead = 128;
// Steps ahead at the start of a walk, until twice OpenFilesAhead files were handed to the scanners
// without a read that waited for the disk: on a cold disk, few files wait their turn unopened.
constexpr std::size_t StartAhead = 16;
// Folders kept open for the scanners to open files in, in the whole process.
constexpr int MaxSharedFolders = 64;

// Where the walker puts its steps: begin gives the slot to fill (nullptr: stop walking), end
// hands it on and says whether to go on.
class StepSink {
public:
    virtual ~StepSink() = default;
    virtual ScanSlot* begin() = 0;
    virtual bool end() = 0;
    // How many steps, from the first, are finished and consumed: nothing uses them any more.
    virtual std::uint64_t stepsDone() const = 0;
    // From now on, no more than steps are filled ahead of the consumer.
    virtual void limitAhead(std::size_t /*steps*/) {}
};

// Walks the roots in order and turns every file and folder event into a step.
class Walker {
public:
    // diskWaits: with scanner threads, set once a read had to wait for the disk.
    Walker(const ParallelScanSettings& settings, const std::atomic<bool>& descend, const std::atomic<bool>& scan,
           const std::atomic<bool>* diskWaits, StepSink& sink)
        : m_settings(settings), m_rules{settings.customCodes, settings.names}, m_descend(descend), m_scan(scan),
          m_diskWaits(diskWaits), m_sink(sink) {}

    void walk(const std::vector<ScanRoot>& roots) {
        for (const auto& root : roots) {
            if (m_stopped) {
                return;
            }
            root.folder ? walkFolder(root.path) : namedFile(root.path);
        }
    }

private:
    void walkFolder(const std::string& root) {
        FolderWalkHooks hooks;
        hooks.keepGoing = [this] { return !m_stopped; };
        hooks.names = m_settings.names;
        hooks.enterFolder = [this](const std::string& folder) { enter(folder); };
        if (m_settings.store != nullptr) {
            hooks.folderAhead = [this](const std::string& folder) { m_settings.store->expectFolder(folder); };
        }
        hooks.folderOpen = [this](int folderFd) {
            m_folderFd = folderFd;
            retire(std::move(m_sharedFolder));
        };
        hooks.onFile = [this](const std::string& path, bool listedRegular) { file(path, listedRegular, false); };
        hooks.descend = [this] {
            const bool descend = m_descend.load(std::memory_order_relaxed);
            folderStep(ScanEvent::Kind::FolderFilesDone, m_folder, 0, descend);
            return descend && !m_stopped;
        };
        hooks.onError = [this](const std::string& folder, int error) {
            folderStep(ScanEvent::Kind::UnreadableFolder, folder, error, false);
        };
        walkMidiFolder(root, hooks);
    }

    void namedFile(const std::string& path) {
        const auto slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        if (folder != m_folder || !m_entered) {
            enter(folder);
        }
        file(path, false, true);
    }

    void enter(const std::string& folder) {
        m_folder = folder;
        m_entered = true;
        if (m_settings.store != nullptr) {
            retire(std::move(m_stored));
            m_stored = m_settings.store->lookupFolder(folder);
        }
    }

    void file(const std::string& path, bool listedRegular, bool named) {
        ScanSlot* slot = beginStep();
        if (slot == nullptr) {
            return;
        }
        slot->path.assign(path);
        slot->named = named;
        const int folderFd = named ? -1 : m_folderFd;
        const OpenBy openBy = this->openBy();
        // Past a few folders kept open, files are opened by their path: a walk through folders of
        // one file each must not hold a window's worth of folders open.
        if (openBy == OpenBy::Scanner && folderFd >= 0 && !m_sharedFolder && SharedFolder::alive() < MaxSharedFolders) {
            m_sharedFolder = std::make_shared<const SharedFolder>(folderFd);
        }
        adjustWindow(openBy);
        const int sharedFd = folderFd >= 0 && m_sharedFolder ? m_sharedFolder->fd() : -1;
        prepareFile(*slot, {m_folder, folderFd, sharedFd, m_stored.get()}, listedRegular,
                    m_scan.load(std::memory_order_relaxed), openBy, m_rules);
        m_stopped = !m_sink.end();
    }

    void adjustWindow(OpenBy openBy) {
        if (openBy == OpenBy::WalkerWithHint && m_ahead != OpenFilesAhead) {
            m_ahead = OpenFilesAhead;
            m_sink.limitAhead(m_ahead);
        } else if (openBy == OpenBy::Scanner && m_ahead == StartAhead && ++m_filesUnopened > 2 * OpenFilesAhead) {
            m_ahead = WindowSteps;
            m_sink.limitAhead(m_ahead);
        }
    }

    // Alone, the walker reads each file at once: a hint would be one more system call for nothing.
    OpenBy openBy() const {
        if (m_diskWaits == nullptr) {
            return OpenBy::Walker;
        }
        return m_diskWaits->load(std::memory_order_relaxed) ? OpenBy::WalkerWithHint : OpenBy::Scanner;
    }

    void folderStep(ScanEvent::Kind kind, const std::string& folder, int error, bool descended) {
        ScanSlot* slot = beginStep();
        if (slot == nullptr) {
            return;
        }
        prepareFolderStep(*slot, kind, folder, error, descended);
        m_stopped = !m_sink.end();
    }

    // The slot for the next step, once the folders only finished steps used are let go.
    ScanSlot* beginStep() {
        ScanSlot* slot = m_sink.begin();
        if (slot == nullptr) {
            m_stopped = true;
            return nullptr;
        }
        if (!m_retired.empty()) {
            const std::uint64_t done = m_sink.stepsDone();
            while (!m_retired.empty() && m_retired.front().second <= done) {
                m_retired.pop_front();
            }
        }
        ++m_steps;
        return slot;
    }

    // Keeps what the steps begun so far may use until they are done.
    void retire(std::shared_ptr<const void> used) {
        if (used) {
            m_retired.emplace_back(std::move(used), m_steps);
        }
    }

    const ParallelScanSettings& m_settings;
    const SlotRules m_rules;
    const std::atomic<bool>& m_descend;
    const std::atomic<bool>& m_scan;
    const std::atomic<bool>* m_diskWaits;
    StepSink& m_sink;
    std::string m_folder;
    int m_folderFd = -1;                                // m_folder open while the walk gives its files
    std::shared_ptr<const SharedFolder> m_sharedFolder; // the same, for scanners to open its files in
    std::shared_ptr<const StoredFolder> m_stored;       // the store's records of m_folder
    // Folders left, with the count of steps begun when they were left: their slots' steps may still
    // be under way. The walker, not the scanners, counts their users.
    std::deque<std::pair<std::shared_ptr<const void>, std::uint64_t>> m_retired;
    std::uint64_t m_steps = 0;
    std::size_t m_filesUnopened = 0;
    std::size_t m_ahead = StartAhead; // as far as the walker may fill ahead of the consumer
    bool m_entered = false;
    bool m_stopped = false;
};

// Hands a finished step to the store (a record just read) and then to the consumer.
bool deliver(const ScanSlot& slot, const ParallelScanSettings& settings, const ParallelScan::Consumer& consume) {
    if (settings.store != nullptr && slot.kind == ScanEvent::Kind::File && slot.read) {
        settings.store->store(slot.record, slot.stamp);
    }
    return consume(eventOf(slot));
}

// One thread: every step is finished and consumed before the walk goes on.
class InlineSink : public StepSink {
public:
    InlineSink(const ParallelScanSettings& settings, const ParallelScan::Consumer& consume)
        : m_settings(settings), m_rules{settings.customCodes, settings.names}, m_consume(consume) {}

    ScanSlot* begin() override { return &m_slot; }
    std::uint64_t stepsDone() const override { return m_done; }
    bool end() override {
        if (m_slot.mustRead) {
            readFile(m_slot, m_rules);
        }
        const bool going = deliver(m_slot, m_settings, m_consume);
        ++m_done;
        return going;
    }

private:
    const ParallelScanSettings& m_settings;
    const SlotRules m_rules;
    const ParallelScan::Consumer& m_consume;
    ScanSlot m_slot;
    std::uint64_t m_done = 0;
};

class WindowSink : public StepSink {
public:
    explicit WindowSink(ReorderWindow& window) : m_window(window) {}
    ScanSlot* begin() override { return m_window.beginFill(); }
    std::uint64_t stepsDone() const override { return m_window.released(); }
    bool end() override {
        m_window.endFill();
        return true;
    }
    void limitAhead(std::size_t steps) override { m_window.limitFill(steps); }

private:
    ReorderWindow& m_window;
};

// Cancels the window and joins the threads however the consumer's loop ends.
class Threads {
public:
    explicit Threads(ReorderWindow& window) : m_window(window) {}
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() {
        m_window.cancel();
        for (auto& thread : m_threads) {
            thread.join();
        }
    }
    template <typename F> void start(F&& work) { m_threads.emplace_back(std::forward<F>(work)); }

private:
    ReorderWindow& m_window;
    std::vector<std::thread> m_threads;
};

} // namespace

class ParallelScan::Run {
public:
    static void inlineRun(ParallelScan& scan, const std::vector<ScanRoot>& roots, const Consumer& consume) {
        InlineSink sink(scan.m_settings, consume);
        Walker(scan.m_settings, scan.m_descend, scan.m_scan, nullptr, sink).walk(roots);
    }

    static void threadedRun(ParallelScan& scan, const std::vector<ScanRoot>& roots, const Consumer& consume) {
        const auto& settings = scan.m_settings;
        const SlotRules rules{settings.customCodes, settings.names};
        std::atomic<bool> diskWaits = false;
        ReorderWindow window(WindowSteps);
        window.limitFill(StartAhead);
        window.setWorkerLimit(scan.m_workerLimit.load());
        scan.m_applyLimit = [&window](unsigned limit) { window.setWorkerLimit(limit); };
        {
            // Outlives the threads: the folders it keeps are used by scanners until they are done.
            WindowSink sink(window);
            Walker walker(settings, scan.m_descend, scan.m_scan, &diskWaits, sink);
            Threads threads(window);
            threads.start([&] {
                walker.walk(roots);
                window.walkDone();
            });
            for (unsigned worker = 0; worker < settings.workers; ++worker) {
                threads.start([&window, &rules, &diskWaits, worker] {
                    std::vector<ScanSlot*> batch;
                    batch.reserve(ReorderWindow::Batch);
                    for (window.claim(worker, batch); !batch.empty(); window.claim(worker, batch)) {
                        for (ScanSlot* slot : batch) {
                            if (window.cancelled()) {
                                return; // Stop waits for no more than the file being read
                            }
                            readFile(*slot, rules, &diskWaits);
                        }
                        window.finish(batch);
                    }
                });
            }
            while (const ScanSlot* slot = window.next()) {
                if (!deliver(*slot, settings, consume)) {
                    break;
                }
            }
        }
        scan.m_applyLimit = nullptr;
    }
};

ParallelScan::ParallelScan(ParallelScanSettings settings)
    : m_settings(std::move(settings)), m_descend(m_settings.descend), m_scan(m_settings.scan),
      m_workerLimit(m_settings.workers) {}

void ParallelScan::run(const std::vector<ScanRoot>& roots, const Consumer& consume) {
    if (m_settings.workers <= 1) {
        Run::inlineRun(*this, roots, consume);
    } else {
        Run::threadedRun(*this, roots, consume);
    }
}

void ParallelScan::setWorkerLimit(unsigned limit) {
    m_workerLimit.store(limit);
    if (m_applyLimit) {
        m_applyLimit(limit);
    }
}

} // namespace merovin
