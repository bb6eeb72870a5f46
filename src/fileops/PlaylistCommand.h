#pragma once

#include "list/ListContext.h"

#include <string>

namespace merovin {

class FileSystem;

// "将选中文件生成M3U播放列表....>": writes the selected rows' paths, in list order, into an
// M3U playlist that the user names. A path with a line break in it is left out and counted in
// the closing message.
class PlaylistCommand {
public:
    PlaylistCommand(ListContext context, FileSystem& fs);

    void PlayList_Click();
    void PopPlayList_Click() { PlayList_Click(); }

private:
    // leftOut counts the selected rows whose path cannot be one line of the playlist.
    std::string playlistText(int& leftOut) const;

    ListContext m_context;
    FileSystem& m_fs;
};

} // namespace merovin
