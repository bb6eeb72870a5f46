/*
 * Carries out the list's adding menu commands. Each file or folder command returns at once while
 * the shared WorkState is busy, otherwise begins work, asks through the dialogs, hands the chosen
 * files or folder to the FileAdder and clears Busy. The option toggles flip flags in the shared
 * AddOptions. DefaultFolder starts as the program folder and returns to it when an empty folder is
 * chosen.
 */
#include "list/AddCommands.h"

#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "text/PathText.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace merovin {

namespace {

// Names of four characters or fewer cannot hold a MIDI file name and are skipped.
bool longEnoughName(const std::string& name) {
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): ".mid" has 4 and is
    // skipped, while "曲.mid" has 5, although 曲 takes 3 bytes, and is kept.
    std::size_t characters = 0;
    for (const char c : displayText(name)) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters > 4;
}

using Icon = UserDialogs::Icon;
using Buttons = UserDialogs::Buttons;

} // namespace

AddCommands::AddCommands(ListContext context, FileAdder& adder, AddOptions& options, std::string programFolder)
    : DefaultFolder(programFolder), m_context(context), m_adder(adder), m_options(options),
      m_programFolder(std::move(programFolder)) {}

// Each path is taken whole: the chosen files may lie in different folders.
void AddCommands::addChosenFiles(const std::vector<std::string>& paths) {
    // The processed count and the highlight are reset before the new files are added.
    m_context.work.ProcessedCount = 0;
    m_context.model.HighlightRow(0);
    std::vector<std::string> taken;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(taken),
                 [](const std::string& path) { return longEnoughName(FileNameOf(path)); });
    m_adder.AddChosenFiles(taken);
}

void AddCommands::File_Click() {
    WorkState& work = m_context.work;
    // A click that arrives while other work runs does nothing rather than queueing.
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    const auto chosen =
        m_context.dialogs.openFiles("请选择MIDI文件",
                                    m_options.MidiKar ? "MIDI文件(*.mid;*.rmi;*.midi;*.kar)|*.mid;*.rmi;*.midi;*.kar"
                                                      : "MIDI文件(*.mid;*.rmi)|*.mid;*.rmi",
                                    "mid");
    if (chosen && !chosen->paths.empty()) {
        addChosenFiles(chosen->paths);
    }
    // Busy is cleared directly, also when the dialog was cancelled or no file was chosen.
    work.Busy = false;
}

void AddCommands::Folder1_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    m_adder.showProcessedCount();
    const auto folder = m_context.dialogs.chooseFolder("请选择要添加MIDI文件的目录");
    // A cancelled dialog or a folder that does not exist adds nothing and keeps the highlight.
    if (folder && FolderExists(*folder)) {
        m_context.model.HighlightRow(0);
        m_adder.AddFolderFiles(*folder);
    }
    work.Busy = false;
}

void AddCommands::Folder2_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    m_context.model.HighlightRow(0);
    // DefaultFolder is used without an existence check, unlike a folder chosen in Folder1_Click.
    m_adder.AddFolderFiles(DefaultFolder);
    work.Busy = false;
}

void AddCommands::FolderDefault_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    const std::string title = "目前默认目录是：“" + displayText(DefaultFolder) + "”\n请选择新的默认目录";
    const auto folder = m_context.dialogs.chooseFolder(title);
    // An empty choice resets to the program folder and warns; a cancelled dialog leaves
    // DefaultFolder as it was.
    if (folder && folder->empty()) {
        DefaultFolder = m_programFolder;
        m_context.dialogs.messageBox(Icon::Warning, Buttons::Ok, "错误", "设置默认目录有误，请重新设置");
    } else if (folder) {
        DefaultFolder = *folder;
        m_context.dialogs.messageBox(Icon::Information, Buttons::Ok, "成功",
                                     "设置默认目录成功\n" + displayText(DefaultFolder));
    }
    work.Busy = false;
}

void AddCommands::FolderAutoLoad_Click() {
    // Turning the option off needs no confirmation; turning it on asks, and any answer but Yes
    // leaves it off.
    if (m_options.FolderAutoLoad) {
        m_options.FolderAutoLoad = false;
        return;
    }
    const auto answer =
        m_context.dialogs.messageBox(Icon::Question, Buttons::YesNo, "Merovin",
                                     "这将可能导致耗费您启动本软件的时间\n\n确定要启动程序时自动载入默认目录？");
    m_options.FolderAutoLoad = answer == UserDialogs::Answer::Yes;
}

} // namespace merovin
