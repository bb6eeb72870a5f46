/*
 * Renders one song into a temporary file beside the destination and publishes it under the
 * destination name only when rendering and closing both succeed. PendingFile owns the temporary's
 * descriptor and path. On every early return its destructor closes the descriptor and removes the
 * file, unless publish has moved the file and cleared the path. exportSong drives the SongRender
 * one step at a time and asks keepGoing after each piece.
 */
#include "export/SongExport.h"

#include "fileops/ErrorText.h"
#include "fileops/FileSystem.h"
#include "fileops/MoveFile.h"
#include "fileops/TemporaryFile.h"

namespace merovin {

namespace {

// The temporary file while it is being written: closed and removed unless published.
class PendingFile {
public:
    PendingFile(FileSystem& fs, std::string path, int fd) : m_fs(fs), m_path(std::move(path)), m_fd(fd) {}
    // The descriptor is closed before the file is removed. After a successful publish m_path is
    // empty, so nothing is removed.
    ~PendingFile() {
        close();
        if (!m_path.empty()) {
            m_fs.remove(m_path);
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int fd() const { return m_fd; }
    // Setting fd to -1 keeps the destructor from closing it a second time. The result is the close
    // error, or 0 when the file was already closed.
    int close() {
        const int error = m_fd >= 0 ? m_fs.close(m_fd) : 0;
        m_fd = -1;
        return error;
    }
    // Under destination, never replacing a file there.
    ExportResult publish(const std::string& destination) {
        const MoveResult moved = moveFileNoReplace(m_fs, m_path, destination);
        if (moved.outcome == MoveOutcome::Moved) {
            m_path.clear();
            return {ExportOutcome::Written, {}};
        }
        if (moved.outcome == MoveOutcome::DestinationTaken) {
            return {ExportOutcome::Taken, {}};
        }
        return {ExportOutcome::Failed, errorText(moved.error)};
    }

private:
    FileSystem& m_fs;
    std::string m_path;
    int m_fd;
};

ExportResult failed(std::string reason) {
    return {ExportOutcome::Failed, std::move(reason)};
}

} // namespace

ExportResult exportSong(FileSystem& fs, SongRenderer& renderer, const std::string& songPath,
                        const std::string& destination, AudioFormat format,
                        const std::function<bool(double fraction)>& keepGoing) {
    FileFacts facts;
    // An existing name of any kind counts as taken before any rendering starts. publish checks
    // again, since a file may appear while the song renders.
    if (fs.facts(destination, facts) == 0) {
        return {ExportOutcome::Taken, {}};
    }
    std::string temporary;
    int fd = -1;
    if (const int error = createTemporaryBeside(fs, destination, temporary, fd)) {
        return failed(errorText(error));
    }
    PendingFile file(fs, temporary, fd);
    SongRenderer::Started started = renderer.start(songPath, format, file.fd());
    if (!started.render) {
        return failed(started.error);
    }
    SongRender& render = *started.render;
    for (;;) {
        const SongRender::Step step = render.step();
        if (step == SongRender::Step::Failed) {
            return failed(render.error());
        }
        // keepGoing is asked even after the Done step, so a stop during the last piece still
        // discards the file.
        if (!keepGoing(render.fraction())) {
            return {ExportOutcome::Stopped, {}};
        }
        if (step == SongRender::Step::Done) {
            break;
        }
    }
    std::string problem = render.finish();
    // The render is dropped before the descriptor is closed, since the caller may close fd only
    // once the render is finished or dropped.
    started.render.reset();
    // A problem reported by finish takes precedence over a close error. Either one fails the
    // export, and the destructor then removes the temporary.
    if (const int error = file.close(); error != 0 && problem.empty()) {
        problem = errorText(error);
    }
    if (!problem.empty()) {
        return failed(problem);
    }
    return file.publish(destination);
}

} // namespace merovin
