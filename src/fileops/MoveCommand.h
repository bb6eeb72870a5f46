#pragma once

#include "list/ListContext.h"

#include <string>

namespace merovin {

class FileSystem;

// "将选中文件迁移....>": moves every selected file into one chosen folder, never overwriting,
// and points the moved rows at their new place.
class MoveCommand {
public:
    MoveCommand(ListContext context, FileSystem& fs);

    void FileMove_Click();
    void PopFileMove_Click() { FileMove_Click(); }

private:
    struct Counts {
        int moved = 0;
        int skipped = 0; // a file already had the name at the target
        int failed = 0;
    };
    void moveRow(int index, const std::string& targetFolder, Counts& counts);

    ListContext m_context;
    FileSystem& m_fs;
};

} // namespace merovin
