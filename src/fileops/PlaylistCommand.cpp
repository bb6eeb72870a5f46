#include "fileops/PlaylistCommand.h"

#include "fileops/ErrorText.h"
#include "fileops/PlaylistWriter.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "scan/PathText.h"
#include "scan/TextCodec.h"

namespace merovin {

namespace {

// The dialog adds the default extension too; this covers one that does not.
void ensureExtension(std::string& path) {
    if (FileNameOf(path).find('.') == std::string::npos) {
        path += ".m3u";
    }
}

} // namespace

PlaylistCommand::PlaylistCommand(ListContext context, FileSystem& fs) : m_context(context), m_fs(fs) {}

std::string PlaylistCommand::playlistText() const {
    const ListModel& model = m_context.model;
    std::string text;
    for (int i = 1; i <= model.count(); ++i) {
        if (model.row(i).selected()) {
            text += model.row(i).key();
            text += "\r\n";
        }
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
        if (const int error = replaceFileContents(m_fs, path, playlistText())) {
            dialogs.messageBox(UserDialogs::Icon::Critical, UserDialogs::Buttons::Ok, "Merovin",
                               "无法写入播放列表 " + displayText(path) + "\n" + errorText(error));
        } else {
            dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                               "创建播放列表完成，您可以随时用音乐播放器播放该列表");
        }
    }
    work.Busy = false;
}

} // namespace merovin
