/*
 * Runs the export command: takes the selected rows, asks for a folder and a format, then renders
 * each song through exportSong while keeping an ExportProgress that the window reads.
 * WorkState.Busy is the shared flag. BeginWork sets it, it is checked before each song and after
 * each rendered piece, so clearing it while the event loop runs stops the export. Every way out of
 * ExportAudio_Click clears it. The chosen format is kept in m_lastFormat, and the format dialog
 * offers it first the next time.
 */
#include "export/ExportAudioCommand.h"

#include "export/SongExport.h"
#include "i18n/Translate.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "text/PathText.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace merovin {

namespace {

std::vector<SongToExport> selectedSongs(const ListModel& model) {
    std::vector<SongToExport> songs;
    // Rows are numbered from 1 through count(). Each selected row gives its key as the path and
    // its text as the file name.
    for (int i = 1; i <= model.count(); ++i) {
        const ListRow& row = model.row(i);
        if (row.selected()) {
            songs.push_back({row.key(), row.text()});
        }
    }
    return songs;
}

void inform(UserDialogs& dialogs, const std::string& text) {
    dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin", text);
}

} // namespace

ExportAudioCommand::ExportAudioCommand(ListContext context, FileSystem& fs, SongRenderer& renderer)
    : m_context(context), m_fs(fs), m_renderer(renderer) {}

// The songs are taken when the command starts: rows may change while the event loop runs.
void ExportAudioCommand::ExportAudio_Click() {
    WorkState& work = m_context.work;
    // A click while any work runs is ignored.
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    UserDialogs& dialogs = m_context.dialogs;
    const std::vector<SongToExport> songs = selectedSongs(m_context.model);
    if (songs.empty()) {
        inform(dialogs, i18n::translated(i18n::text("export", "请先在列表中选中要导出为音频的歌曲。")));
        // Each return after BeginWork must clear Busy, or every later command would return at
        // once.
        work.Busy = false;
        return;
    }
    // A cancelled dialog becomes an empty folder, which ends the command without a message.
    std::string folder =
        dialogs.chooseFolder(i18n::translated(i18n::text("export", "请选择保存音频文件的目录"))).value_or("");
    if (!folder.empty() && !FolderExists(folder)) {
        inform(dialogs, i18n::format(i18n::text("export", "找不到目录：%1"), displayText(folder)));
        // After the message, a folder that is not there takes the same quiet path as a cancel.
        folder.clear();
    }
    if (!folder.empty()) {
        if (const auto format = chooseFormat()) {
            // The separator lets folder plus an export name form a full path.
            EnsureTrailingSeparator(folder);
            exportSongs(songs, folder, *format);
        }
    }
    work.Busy = false;
}

std::optional<AudioFormat> ExportAudioCommand::chooseFormat() {
    std::vector<std::string> captions;
    for (const AudioFormat format : AudioFormats) {
        captions.emplace_back(captionOf(format));
    }
    // The index of the remembered format in AudioFormats, so the dialog preselects it: Flac gives
    // 1.
    const auto current = static_cast<std::size_t>(std::find(AudioFormats.begin(), AudioFormats.end(), m_lastFormat) -
                                                  AudioFormats.begin());
    const auto chosen =
        m_context.dialogs.chooseItem(i18n::translated(i18n::text("export", "导出为音频")),
                                     i18n::translated(i18n::text("export", "音频格式：")), captions, current);
    // An index past the list is treated as a cancel, so AudioFormats is never read out of range.
    if (!chosen || *chosen >= AudioFormats.size()) {
        return std::nullopt;
    }
    m_lastFormat = AudioFormats[*chosen];
    return m_lastFormat;
}

void ExportAudioCommand::setProgress(const ExportProgress& progress) {
    m_progress = progress;
    // The callback is optional; without one the progress is only stored.
    if (m_progressChanged) {
        m_progressChanged();
    }
}

void ExportAudioCommand::exportSongs(const std::vector<SongToExport>& songs, const std::string& folder,
                                     AudioFormat format) {
    WorkState& work = m_context.work;
    ExportSummary summary;
    // Starts at song 0 of N; each song increments the number before it renders, so the shown
    // number is 1-based.
    ExportProgress progress{true, 0, static_cast<int>(songs.size()), {}, 0.0};
    // exportSong calls this after each piece. It stores the fraction, runs the event loop so the
    // window redraws and Stop can be clicked, and answers whether Busy is still set.
    const auto keepGoing = [&](double fraction) {
        progress.fraction = fraction;
        setProgress(progress);
        m_context.yield.processEvents();
        return work.Busy;
    };
    for (const SongToExport& song : songs) {
        // A stop seen inside exportSong ends that song as Stopped, and this check then ends the
        // loop before the next song.
        if (!work.Busy) {
            break;
        }
        ++progress.song;
        progress.name = displayText(song.fileName);
        progress.fraction = 0.0;
        setProgress(progress);
        // Lets the window show the new song's name before its first piece renders.
        m_context.yield.processEvents();
        const ExportResult result =
            exportSong(m_fs, m_renderer, song.path, folder + exportNameOf(song.fileName, format), format, keepGoing);
        switch (result.outcome) {
        case ExportOutcome::Written:
            ++summary.written;
            // ProcessedCount grows only for files actually written.
            ++work.ProcessedCount;
            break;
        case ExportOutcome::Taken:
            ++summary.skipped;
            break;
        case ExportOutcome::Failed:
            summary.failures.push_back({progress.name, result.reason});
            break;
        case ExportOutcome::Stopped:
            // The stopped song counts as not reached: with 5 songs stopped during the 3rd, song
            // drops to 2 and notReached becomes 3.
            --progress.song; // not done
            break;
        }
    }
    summary.stopped = !work.Busy;
    summary.notReached = summary.stopped ? progress.songs - progress.song : 0;
    // A default ExportProgress has active false, which tells the window the export is over before
    // the summary box opens.
    setProgress({});
    inform(m_context.dialogs, exportSummaryMessage(summary));
}

} // namespace merovin
