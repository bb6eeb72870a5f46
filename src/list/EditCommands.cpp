#include "list/EditCommands.h"

#include "list/ListModel.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"

#include <string>

namespace merovin {

EditCommands::EditCommands(ListContext context, FileAdder& adder) : m_context(context), m_adder(adder) {}

// From the last row up, so that a row removed for a vanished file moves only rows already done.
void EditCommands::rescan(bool selectedOnly) {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    ListModel& model = m_context.model;
    // A rescan of chosen rows is what a user asks for when a file may have changed unseen: it
    // always reads them.
    const FileAdder::ScanSession session(m_adder, selectedOnly ? CachedScanner::Use::StoreOnly
                                                               : CachedScanner::Use::ReadAndStore);
    for (int i = model.count(); i >= 1 && work.Busy; --i) {
        // Stop or clearing the list while the event loop ran may have shortened the list.
        if (i > model.count()) {
            continue;
        }
        if (!selectedOnly || model.row(i).selected()) {
            const std::string key = model.row(i).key(); // the row may go while it is rescanned
            m_adder.AddFileToList(key, true);
        }
    }
    work.Busy = false;
}

void EditCommands::ScanAll_Click() {
    rescan(false);
}

void EditCommands::ScanSel_Click() {
    rescan(true);
}

void EditCommands::SelectAll_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    m_context.model.selectAll();
    work.Busy = false;
}

void EditCommands::OutAll_Click() {
    m_context.model.HighlightRow(0);
    m_context.player.PlayStop_Click();
    m_context.model.clear();
}

// The player is stopped just before its own file's row goes; rows are removed from the end,
// in two passes around that row.
void EditCommands::OutSel_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    ListModel& model = m_context.model;
    model.HighlightRow(0);
    const int count = model.count();
    const std::string& playerFile = m_context.player.playerFile();
    const int playing = playerFile.empty() ? 0 : model.findRow(playerFile);
    if (playing > 0 && model.row(playing).selected()) {
        model.removeSelected(playing + 1, count);
        m_context.player.PlayStop_Click();
        model.removeSelected(1, playing);
    } else {
        model.removeSelected(1, count);
    }
    work.Busy = false;
}

void EditCommands::MusicTable_Click(int focusedRow) {
    if (m_context.model.count() > 0 && focusedRow > 0) {
        m_context.work.CurrentRow = focusedRow;
    }
}

} // namespace merovin
