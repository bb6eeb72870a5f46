#include "cli/ScanRun.h"

#include "platform/fs/FileExists.h"
#include "platform/fs/FolderWalk.h"
#include "scan/ScanMidiFile.h"
#include "scan/TextCodec.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace merovin {

namespace {

class ScanRun {
public:
    ScanRun(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress, std::span<const CustomCode> customCodes)
        : m_arguments(arguments), m_writer(writer), m_err(err), m_summary(summary), m_progress(progress),
          m_customCodes(customCodes) {}

    int run() {
        for (const auto& path : m_arguments.paths) {
            FolderExists(path) ? walkFolder(path) : scanNamedFile(path);
        }
        if (m_progress != nullptr) {
            m_progress->clear();
        }
        return m_failed ? 1 : 0;
    }

private:
    MidiNames midiNames() const { return m_arguments.onlyMidRmi ? MidiNames::MidRmi : MidiNames::All; }

    void walkFolder(const std::string& folder) {
        FolderWalkHooks hooks;
        hooks.keepGoing = [] { return true; };
        hooks.descend = [this] { return m_arguments.recursive; };
        hooks.names = midiNames();
        hooks.onFile = [this](const std::string& path, bool listedRegular) { scan(path, false, listedRegular); };
        hooks.onError = [this](const std::string& path, int error) { report(path, "cannot read folder", error); };
        walkMidiFolder(folder, hooks);
    }

    // A file named on the command line always gives a record, found or not; a walked file that
    // is not found (hidden, not a regular file, a dangling link) gives none, as the list drops it.
    void scanNamedFile(const std::string& path) { scan(path, true, false); }

    void scan(const std::string& path, bool named, bool listedRegular) {
        ScanRecord record;
        const int error = scanMidiFileReportingError(path, record, true, m_customCodes, listedRegular, midiNames());
        const bool notFound = record.CodeCount < 0 && error == 0;
        if (error != 0) {
            report(path, "cannot read", error);
        } else if (notFound && named) {
            reportNotFound(path);
        }
        if (notFound && !named) {
            return;
        }
        m_writer.write(record);
        m_summary.add(record);
        if (m_progress != nullptr) {
            m_progress->update(m_summary.scanned, m_summary.bytes, ProgressLine::Clock::now());
        }
    }

    void reportNotFound(const std::string& path) {
        struct stat info {};
        const bool present = ::lstat(path.c_str(), &info) == 0;
        report(path, present ? "not a visible regular file" : "not found", present ? 0 : ENOENT);
    }

    void report(const std::string& path, const char* what, int error) {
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
    std::span<const CustomCode> m_customCodes;
    bool m_failed = false;
};

} // namespace

int runScan(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress, std::span<const CustomCode> customCodes) {
    return ScanRun(arguments, writer, err, summary, progress, customCodes).run();
}

} // namespace merovin
