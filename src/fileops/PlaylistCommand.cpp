/*
 * Handles the playlist menu command. It asks the user for a file name, builds the playlist text
 * from the selected rows and writes it through replaceFile with DocumentRules, then reports either
 * the failure or a closing message with the count of rows left out. The work Busy flag is set for
 * the whole exchange, so a second click while one is open does nothing.
 */
#include "fileops/PlaylistCommand.h"

#include "fileops/ErrorText.h"
#include "fileops/ReplacingWriter.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "text/PathText.h"
#include "text/TextCodec.h"

namespace merovin {

namespace {

// The dialog adds the default extension too; this covers one that does not.
void ensureExtension(std::string& path) {
    if (FileNameOf(path).find('.') == std::string::npos) {
        // Only the file name is checked, so a dot in a folder name does not count: "songs" becomes
        // "songs.m3u", while "mix.v2" stays as it is.
        path += ".m3u";
    }
}

// One line per entry: a path holding a line break would be read back as two entries.
bool fitsOneLine(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos;
}

std::string doneMessage(int leftOut) {
    std::string text = "创建播放列表完成，您可以随时用音乐播放器播放该列表";
    // With leftOut 2, a second line "2 个文件…" follows the first.
    if (leftOut > 0) {
        // Appended piece by piece: "literal" + std::string trips GCC 12's -Wrestrict in Release.
        text += '\n';
        text += std::to_string(leftOut);
        text += " 个文件的名字含有换行符，未写入播放列表";
    }
    return text;
}

} // namespace

PlaylistCommand::PlaylistCommand(ListContext context, FileSystem& fs) : m_context(context), m_fs(fs) {}

std::string PlaylistCommand::playlistText(int& leftOut) const {
    const ListModel& model = m_context.model;
    std::string text;
    leftOut = 0;
    // Rows are numbered from 1 to count inclusive.
    for (int i = 1; i <= model.count(); ++i) {
        const ListRow& row = model.row(i);
        if (!row.selected()) {
            continue;
        }
        if (!fitsOneLine(row.key())) {
            ++leftOut;
            continue;
        }
        text += row.key();
        // Every entry ends in CRLF, the last one too; with nothing selected the text is empty and
        // an empty file is still written.
        text += "\r\n";
    }
    return text;
}

void PlaylistCommand::PlayList_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    UserDialogs& dialogs = m_context.dialogs;
    std::string path =
        dialogs.saveFile("请指定播放列表文件", "播放列表(*.m3u)|*.m3u", "Merovin.m3u", "m3u").value_or("");
    if (!path.empty()) {
        ensureExtension(path);
        int leftOut = 0;
        const std::string text = playlistText(leftOut);
        const ReplaceResult result = replaceFile(m_fs, path, text, DocumentRules);
        if (result.error != 0) {
            dialogs.messageBox(UserDialogs::Icon::Critical, UserDialogs::Buttons::Ok, "Merovin",
                               "无法写入播放列表 " + displayText(result.target) + "\n" + errorText(result.error));
        } else {
            dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                               doneMessage(leftOut));
        }
    }
    // Reached on every path after BeginWork, including cancel and failure, so the next click is
    // taken.
    work.Busy = false;
}

} // namespace merovin
