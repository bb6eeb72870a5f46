/*
 * Backs the favourite-folders dialog: it keeps the user's folders in memory and writes the whole
 * list back to the settings file after each add or remove. Dialog indices count the default folder
 * as entry 0, so entry n of entries() is m_folders[n - 1]. The two long operations, add and
 * addFilesOf, run only while no other command is busy. Each one clears Busy itself when it ends.
 */
#include "list/FavouriteFolders.h"

#include "list/FavouriteFolderStore.h"
#include "list/FileAdder.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <utility>

namespace merovin {

namespace {

constexpr const char* MessageTitle = "Merovin";
using Icon = UserDialogs::Icon;
using Buttons = UserDialogs::Buttons;

} // namespace

// m_defaultFolder is bound as a reference, so entries() always shows the caller's current default
// folder.
FavouriteFolders::FavouriteFolders(ListContext context, FileAdder& adder, const std::string& defaultFolder,
                                   PrivateProfile profile)
    : m_context(context), m_adder(adder), m_defaultFolder(defaultFolder), m_profile(std::move(profile)),
      m_folders(readFavouriteFolders(m_profile)) {}

std::vector<std::string> FavouriteFolders::entries() const {
    std::vector<std::string> entries{m_defaultFolder};
    entries.insert(entries.end(), m_folders.begin(), m_folders.end());
    return entries;
}

// The Busy check keeps this dialog from starting while another long command is running.
void FavouriteFolders::add() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    const auto folder = m_context.dialogs.chooseFolder("请选择要加入常用目录的目录");
    if (folder && !folder->empty()) {
        keepFolder(*folder);
    }
    work.Busy = false;
}

// The checks run in this order, and only the first that applies shows its message. The duplicate
// test compares against entries(), so the default folder can never be added again, with or without
// a trailing '/'.
void FavouriteFolders::keepFolder(const std::string& folder) {
    auto& dialogs = m_context.dialogs;
    const auto listed = entries();
    if (!FolderExists(folder)) {
        dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle, "所选目录不存在：\n" + displayText(folder));
    } else if (std::any_of(listed.begin(), listed.end(), [&](const std::string& f) { return sameFolder(f, folder); })) {
        dialogs.messageBox(Icon::Information, Buttons::Ok, MessageTitle,
                           "该目录已在常用目录中：\n" + displayText(folder));
    } else if (!canStoreFolder(folder)) {
        dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle,
                           "目录名中含有换行符，无法记入常用目录：\n" + displayText(folder));
    } else if (m_folders.size() >= MaxFavouriteFolders) {
        dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle,
                           "常用目录最多" + std::to_string(MaxFavouriteFolders) + "个，请先删除不再使用的目录");
    } else {
        // The new folder is appended, so it becomes the last entry and is saved at once.
        m_folders.push_back(folder);
        save();
    }
}

void FavouriteFolders::remove(std::size_t index) {
    if (!canRemove(index)) {
        return;
    }
    // Dialog index 1 is m_folders[0], so removing entry 2 erases the second stored folder.
    m_folders.erase(m_folders.begin() + static_cast<std::ptrdiff_t>(index - 1));
    save();
}

// A change that cannot be saved still holds for this run; the user hears that it will not last.
void FavouriteFolders::save() {
    if (!writeFavouriteFolders(m_profile, m_folders)) {
        m_context.dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle,
                                     "常用目录无法保存到设置文件，本次的修改在关闭程序后将不会保留：\n" +
                                         displayText(m_profile.path()));
    }
}

void FavouriteFolders::addFilesOf(std::size_t index) {
    WorkState& work = m_context.work;
    // index may be 0, the default folder, up to m_folders.size(), the last entry of entries().
    if (work.Busy || index > m_folders.size()) {
        return;
    }
    work.BeginWork();
    // The processed-count label is refreshed before the walk starts adding rows.
    m_adder.showProcessedCount();
    const std::string folder = entries()[index];
    if (FolderExists(folder)) {
        // Row 0 is passed before any files are added.
        m_context.model.HighlightRow(0);
        m_adder.AddFolderFiles(folder);
    } else {
        m_context.dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle,
                                     "该目录已不存在：\n" + displayText(folder));
    }
    // AddFolderFiles walks only while Busy is set, so Busy is cleared only after it returns.
    work.Busy = false;
}

} // namespace merovin
