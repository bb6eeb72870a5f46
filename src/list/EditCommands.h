#pragma once

#include "list/FileAdder.h"
#include "list/ListContext.h"

namespace merovin {

// The "编辑" menu's commands on rows already in the list, and the click on the list.
class EditCommands {
public:
    EditCommands(ListContext context, FileAdder& adder);

    void ScanAll_Click();
    void ScanSel_Click();
    void SelectAll_Click();
    void OutAll_Click();
    void OutSel_Click();
    // focusedRow: the 1-based index of the row that was clicked and holds the focus.
    void MusicTable_Click(int focusedRow);

private:
    void rescan(bool selectedOnly);

    ListContext m_context;
    FileAdder& m_adder;
};

} // namespace merovin
