/*
 * Runs the duplicate search from the command line. It walks the given paths to list files without
 * reading them, hands that list to DuplicateSearch with the cache and a worker count, prints one
 * JSON line per group, and ends with a summary on err. The search reports files by index into the
 * walked list, so the same vector serves both error reports and output. A Problems object notes
 * every report, so the exit status can tell a complete run from one that skipped something.
 */
#include "cli/DuplicatesRun.h"

#include "cli/ScanRun.h"
#include "cli/TextEscapes.h"
#include "pipeline/ParallelScan.h"
#include "pipeline/WorkerCount.h"
#include "platform/fs/FileExists.h"
#include "text/TextCodec.h"

#include <cstring>

namespace merovin {

namespace {

// members are indices into paths: members {2, 0} over paths a, b, c give ["c","a"].
void appendPaths(std::string& out, std::span<const std::size_t> members, std::span<const std::string> paths) {
    out += '[';
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, paths[members[i]]);
    }
    out += ']';
}

class Problems {
public:
    explicit Problems(std::ostream& err) : m_err(err) {}

    void report(std::string_view path, const char* what, int error) {
        m_err << "merovin-scan: " << what << ": " << displayText(path);
        // An error of 0 leaves the errno text out.
        if (error != 0) {
            m_err << ": " << std::strerror(error);
        }
        m_err << '\n';
        m_any = true;
    }
    bool any() const { return m_any; }

private:
    std::ostream& m_err;
    bool m_any = false;
};

// The files the walk reaches, in its order, as a scan would list them; nothing is read.
std::vector<std::string> walkedFiles(const ScanArguments& arguments, Problems& problems) {
    ParallelScanSettings settings;
    // Scanning is off, so the walk yields file events without reading their contents.
    settings.scan = false;
    settings.descend = arguments.recursive;
    settings.names = arguments.onlyMidRmi ? MidiNames::MidRmi : MidiNames::All;
    std::vector<ScanRoot> roots;
    for (const auto& path : arguments.paths) {
        roots.push_back({path, FolderExists(path)});
    }
    std::vector<std::string> files;
    ParallelScan(std::move(settings)).run(roots, [&](const ScanEvent& event) {
        if (event.kind == ScanEvent::Kind::UnreadableFolder) {
            problems.report(event.path, "cannot read folder", event.error);
        } else if (event.kind == ScanEvent::Kind::File && event.found) {
            files.emplace_back(event.path);
        } else if (event.kind == ScanEvent::Kind::File && event.named) {
            problems.report(event.path, "not found", ENOENT);
        }
        return true;
    });
    return files;
}

void printSummary(std::ostream& err, const DuplicateSearchResult& result) {
    std::size_t grouped = 0;
    std::size_t identical = 0;
    for (const auto& group : result.groups) {
        grouped += group.members.size();
        identical += group.identical.size();
    }
    err << "merovin-scan: " << result.examined << " files compared, "
        << result.examined - result.withoutMusic - result.unreadable << " with music\n";
    err << "merovin-scan: " << result.groups.size() << " groups of the same music (" << grouped << " files), "
        << identical << " sets of identical files\n";
}

} // namespace

std::string duplicateGroupLine(const DuplicateGroup& group, std::span<const std::string> paths) {
    std::string line = "{\"Paths\":";
    appendPaths(line, group.members, paths);
    line += ",\"Identical\":[";
    for (std::size_t i = 0; i < group.identical.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        appendPaths(line, group.identical[i], paths);
    }
    return line + "]}\n";
}

int runDuplicates(const ScanArguments& arguments, std::ostream& out, std::ostream& err, ScanCache* cache) {
    Problems problems(err);
    const std::vector<std::string> files = walkedFiles(arguments, problems);
    // A jobs value of 0 asks for one worker per online processor.
    DuplicateSearch search(cache, arguments.jobs == 0 ? onlineProcessors() : arguments.jobs);
    const DuplicateSearchResult result = search.run(
        files, [] { return true; },
        [&](std::size_t index, int error) { problems.report(files[index], "cannot read", error); });
    for (const auto& group : result.groups) {
        out << duplicateGroupLine(group, files);
    }
    // Flushing before testing the stream lets a write failure still held in its buffer show up in
    // the stream's state.
    out.flush();
    printSummary(err, result);
    if (!out) {
        err << "merovin-scan: cannot write the output\n";
        // An output failure outranks other problems, which otherwise turn a finished run into
        // ScanIncomplete.
        return ScanOutputFailed;
    }
    return problems.any() ? ScanIncomplete : ScanComplete;
}

} // namespace merovin
