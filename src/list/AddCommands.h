#pragma once

#include "list/AddOptions.h"
#include "list/FileAdder.h"
#include "list/ListContext.h"

#include <string>

namespace merovin {

// The "文件" menu's adding commands, the default folder and the adding options.
class AddCommands {
public:
    // programFolder is where DefaultFolder falls back to when a chosen folder is unusable.
    AddCommands(ListContext context, FileAdder& adder, AddOptions& options, std::string programFolder);

    void File_Click();
    void Folder1_Click();
    void Folder2_Click();
    void FolderDefault_Click();
    void FolderSub_Click() { m_options.FolderSub = !m_options.FolderSub; }
    void AddScan_Click() { m_options.AddScan = !m_options.AddScan; }
    void MidiKar_Click() { m_options.MidiKar = !m_options.MidiKar; }
    void FolderAutoLoad_Click();

    std::string DefaultFolder;

private:
    void addChosenFiles(const std::vector<std::string>& paths);

    ListContext m_context;
    FileAdder& m_adder;
    AddOptions& m_options;
    std::string m_programFolder;
};

} // namespace merovin
