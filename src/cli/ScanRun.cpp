/*
 * Runs one scan. The settings for ParallelScan come from the arguments, each PATH becomes a root
 * marked by whether it is a folder, and step handles every event the scan reports. File events
 * give records to the writer, the summary and the progress line. Problems go to err and mark the
 * run incomplete. The exit status ranks a write failure above incompleteness.
 */
#include "cli/ScanRun.h"

#include "pipeline/ParallelScan.h"
#include "pipeline/WorkerCount.h"
#include "platform/fs/FileExists.h"
#include "text/TextCodec.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace merovin {

namespace {

class ScanRun {
public:
    ScanRun(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress)
        : m_arguments(arguments), m_writer(writer), m_err(err), m_summary(summary), m_progress(progress) {}

    int run(std::span<const CustomCode> customCodes, ScanStore* store) {
        ParallelScanSettings settings;
        settings.store = store;
        // Zero jobs means one scanner thread per online processor.
        settings.workers = m_arguments.jobs == 0 ? onlineProcessors() : m_arguments.jobs;
        settings.customCodes.assign(customCodes.begin(), customCodes.end());
        settings.descend = m_arguments.recursive;
        settings.names = m_arguments.onlyMidRmi ? MidiNames::MidRmi : MidiNames::All;
        std::vector<ScanRoot> roots;
        for (const auto& path : m_arguments.paths) {
            roots.push_back({path, FolderExists(path)});
        }
        ParallelScan(std::move(settings)).run(roots, [this](const ScanEvent& event) { return step(event); });
        if (m_progress != nullptr) {
            m_progress->clear();
        }
        // This is checked before m_failed, so a failed output gives ScanOutputFailed even when
        // files were also missing.
        if (m_writer.error() != 0) {
            return ScanOutputFailed;
        }
        return m_failed ? ScanIncomplete : ScanComplete;
    }

private:
    bool step(const ScanEvent& event) {
        if (event.kind == ScanEvent::Kind::UnreadableFolder) {
            report(event.path, "cannot read folder", event.error);
        } else if (event.kind == ScanEvent::Kind::File) {
            file(event);
        }
        // The callback's answer is false from the first failed write onward.
        return m_writer.error() == 0;
    }

    // A file named on the command line always gives a record, found or not; a walked file that
    // is not found (hidden, not a regular file, a dangling link) gives none, as the list drops it.
    void file(const ScanEvent& event) {
        // A read error and a named path that is not found are both reported, yet a named path
        // still gives its record below.
        if (event.error != 0) {
            report(event.path, "cannot read", event.error);
        } else if (!event.found && event.named) {
            reportNotFound(event.path);
        }
        if (!event.found && !event.named) {
            return;
        }
        m_writer.write(*event.record);
        m_summary.add(*event.record);
        if (m_progress != nullptr) {
            m_progress->update(m_summary.scanned, m_summary.bytes, ProgressLine::Clock::now());
        }
    }

    // What stops the path being seen: nothing there, a folder on the way the user may not enter,
    // or an entry that is there but is no visible regular file.
    void reportNotFound(std::string_view path) {
        struct stat info {};
        const std::string name(path);
        // lstat does not follow links, so a dangling link exists here and is reported as not a
        // visible regular file. ENOTDIR means a file stands on the way; it counts as not found and
        // is reported with ENOENT's message.
        if (::lstat(name.c_str(), &info) != 0) {
            const int error = errno;
            const bool missing = error == ENOENT || error == ENOTDIR;
            report(path, missing ? "not found" : "cannot read", missing ? ENOENT : error);
        } else {
            report(path, "not a visible regular file", 0);
        }
    }

    void report(std::string_view path, const char* what, int error) {
        // The progress line is erased first so that the message starts on a clean line. The next
        // update draws it again.
        if (m_progress != nullptr) {
            m_progress->clear();
        }
        m_err << "merovin-scan: " << what << ": " << displayText(path);
        if (error != 0) {
            m_err << ": " << std::strerror(error);
        }
        m_err << '\n';
        m_failed = true;
    }

    const ScanArguments& m_arguments;
    RecordWriter& m_writer;
    std::ostream& m_err;
    ScanSummary& m_summary;
    ProgressLine* m_progress;
    bool m_failed = false;
};

} // namespace

int runScan(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress, std::span<const CustomCode> customCodes, ScanStore* store) {
    return ScanRun(arguments, writer, err, summary, progress).run(customCodes, store);
}

} // namespace merovin
