/*
 * Holds paths handed in from outside until no long command runs, then adds them all in one pass.
 * queue appends to the waiting list and ready gates the call. addQueued takes the whole queue,
 * marks the work busy, clears the highlight, and sends each path to a folder walk or a file add,
 * or counts it as skipped. One warning then reports the skip count.
 */
#include "list/OpenCommand.h"

#include "i18n/Translate.h"

#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/FolderWalk.h"

#include <utility>

namespace merovin {

OpenCommand::OpenCommand(ListContext context, FileAdder& adder) : m_context(context), m_adder(adder) {}

void OpenCommand::queue(std::vector<std::string> paths) {
    // Appends, so earlier batches are added before later ones.
    m_queued.insert(m_queued.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
}

bool OpenCommand::ready() const {
    return !m_queued.empty() && !m_context.work.Busy;
}

void OpenCommand::addQueued() {
    WorkState& work = m_context.work;
    if (!ready()) {
        return;
    }
    work.BeginWork();
    // The queue is emptied before the loop, so paths queued while adding wait for the next call.
    const std::vector<std::string> paths = std::exchange(m_queued, {});
    m_context.model.HighlightRow(0);
    m_adder.showProcessedCount();
    int skipped = 0;
    const FileAdder::ScanSession session(m_adder);
    for (const std::string& path : paths) {
        // When Stop clears Busy, the loop ends and the paths not yet reached are not queued again.
        if (!work.Busy) {
            break;
        }
        if (FolderExists(path)) {
            m_adder.AddFolderFiles(path);
        } else if (hasMidiExtension(path, m_adder.midiNames()) && FileExists(path)) {
            m_adder.AddFileToList(path, m_adder.scanOnAdd());
        } else {
            ++skipped;
        }
    }
    work.Busy = false;
    if (skipped > 0) {
        m_context.dialogs.messageBox(
            UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
            i18n::format(i18n::countedText("list", "有 %n 个名字不是MIDI文件或文件夹，或已不存在，未添加"), skipped));
    }
}

} // namespace merovin
