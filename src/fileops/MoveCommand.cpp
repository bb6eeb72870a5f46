/*
 * Moves each selected file into a chosen folder through moveFileNoReplace and points each moved
 * row at its new path. FileMove_Click holds the WorkState Busy flag for the whole run. moveRow
 * decides each row's outcome and adds it to one of three counts, which are shown in a single
 * message at the end.
 */
#include "fileops/MoveCommand.h"

#include "fileops/MoveFile.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "text/PathText.h"

namespace merovin {

MoveCommand::MoveCommand(ListContext context, FileSystem& fs) : m_context(context), m_fs(fs) {}

void MoveCommand::moveRow(int index, const std::string& targetFolder, Counts& counts) {
    ListModel& model = m_context.model;
    const std::string destination = targetFolder + model.row(index).text();
    // A name already at the target, of any kind, is skipped before any move is tried.
    if (FileExists(destination)) {
        ++counts.skipped;
        return;
    }
    // Another row already stands for that path: the list could not follow the file.
    if (model.findRow(destination) != 0) {
        ++counts.failed;
        return;
    }
    const std::string source = model.row(index).key();
    const MoveOutcome outcome = moveFileNoReplace(m_fs, source, destination).outcome;
    if (outcome != MoveOutcome::Moved) {
        // A file that appeared at the target meanwhile is skipped, as one found there before.
        ++(outcome == MoveOutcome::DestinationTaken ? counts.skipped : counts.failed);
        return;
    }
    // Only a completed move changes the row's key; a SourceChanged outcome or a failure leaves the
    // row pointing at the source.
    model.setKey(index, destination);
    ++counts.moved;
}

void MoveCommand::FileMove_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    std::string target = m_context.dialogs.chooseFolder("请选择MIDI文件需迁移至的目录").value_or("");
    if (FolderExists(target)) {
        EnsureTrailingSeparator(target);
        Counts counts;
        ListModel& model = m_context.model;
        model.HighlightRow(0);
        // The row count is read once; moveRow changes keys but adds and removes no rows.
        const int rows = model.count();
        for (int i = 1; i <= rows; ++i) {
            // Busy is tested for each row, so once it is cleared the remaining rows are passed
            // over and the summary still appears.
            if (work.Busy && model.row(i).selected()) {
                moveRow(i, target, counts);
            }
        }
        m_context.dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                                     "成功处理" + std::to_string(counts.moved) + " 个文件，跳过" +
                                         std::to_string(counts.skipped) + " 个，失败" + std::to_string(counts.failed) +
                                         "个");
    }
    // Cleared whether or not a folder was found, so the next command can start.
    work.Busy = false;
}

} // namespace merovin
