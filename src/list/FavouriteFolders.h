#pragma once

#include "list/ListContext.h"
#include "platform/settings/PrivateProfile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace merovin {

class FileAdder;

// The state and operations behind the "添加常用目录....>" dialog: the user's favourite folders,
// kept in the settings file and saved at every change, with the default folder always offered
// first. The dialog draws entries() (native path bytes) and calls the operations; it should be
// closed while addFilesOf runs, so that the Stop button can end the walk.
class FavouriteFolders {
public:
    // Reads the stored folders. defaultFolder is the live DefaultFolder of the adding commands.
    FavouriteFolders(ListContext context, FileAdder& adder, const std::string& defaultFolder, PrivateProfile profile);

    // The default folder, then the user's folders in the order they were added.
    std::vector<std::string> entries() const;
    // Entry 0, the default folder, cannot be removed.
    bool canRemove(std::size_t index) const { return index >= 1 && index <= m_folders.size(); }

    // Asks for a folder through the folder browser and keeps it.
    void add();
    void remove(std::size_t index);
    // Adds the MIDI files of an entry, with the walk of the folder-adding command; Stop ends it.
    void addFilesOf(std::size_t index);

private:
    void keepFolder(const std::string& folder);
    void save();

    ListContext m_context;
    FileAdder& m_adder;
    const std::string& m_defaultFolder;
    PrivateProfile m_profile;
    std::vector<std::string> m_folders;
};

} // namespace merovin
