#include "ui/form/MainForm.h"

namespace merovin {

// Enter plays the row with the focus: it becomes the selected row first when it is not one.
void MainForm::MusicTable_KeyDown(ListKey key) {
    switch (key) {
    case ListKey::Delete:
        commands.edit.OutSel_Click();
        break;
    case ListKey::Enter: {
        const int focused = bridge.focusedRow();
        if (focused < 1 || focused > model.count())
            return;
        if (!model.row(focused).selected())
            bridge.selectRow(focused);
        player.MusicTable_DblClick();
        break;
    }
    case ListKey::Space:
        player.PauseOrResume();
        break;
    }
}

} // namespace merovin
