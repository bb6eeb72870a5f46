#pragma once

#include "export/AudioFormat.h"
#include "export/ExportSummary.h"
#include "list/ListContext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace merovin {

class FileSystem;
class SongRenderer;

// Where a running export stands, for the window's progress bars.
struct ExportProgress {
    bool active = false;
    int song = 0;  // 1-based number of the song being rendered
    int songs = 0; // how many were selected
    std::string name;
    double fraction = 0.0; // of the current song, 0 to 1
};

struct SongToExport {
    std::string path;
    std::string fileName; // native bytes
};

// "导出为音频....>": renders every selected song into an audio file of the chosen format in a
// chosen folder, one file named after each song's file, never overwriting. A long command: the
// event loop runs between two pieces of a song, and Stop ends it there, leaving no partial file.
class ExportAudioCommand {
public:
    ExportAudioCommand(ListContext context, FileSystem& fs, SongRenderer& renderer);

    void ExportAudio_Click();
    const ExportProgress& progress() const { return m_progress; }
    // The format the format dialog offers first: the last one chosen.
    AudioFormat lastFormat() const { return m_lastFormat; }
    void setLastFormat(AudioFormat format) { m_lastFormat = format; }
    // Called whenever the progress changes, so the window can draw it before the event loop runs.
    void setProgressChanged(std::function<void()> changed) { m_progressChanged = std::move(changed); }

private:
    void exportSongs(const std::vector<SongToExport>& songs, const std::string& folder, AudioFormat format);
    std::optional<AudioFormat> chooseFormat();
    void setProgress(const ExportProgress& progress);

    ListContext m_context;
    FileSystem& m_fs;
    SongRenderer& m_renderer;
    AudioFormat m_lastFormat = AudioFormat::Flac;
    ExportProgress m_progress;
    std::function<void()> m_progressChanged;
};

} // namespace merovin
