/*
 * Handles the search box and the circular keyword search. The first focus clears the hint, and
 * Enter runs a downward search. search folds the keyword, then steps through the rows from the
 * current one, wrapping around. It tests each row against the model's cached folded title and key,
 * and highlights the first match.
 */
#include "list/SearchCommands.h"

#include "list/ListModel.h"
#include "list/TextFold.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "text/PathText.h"
#include "text/TextCodec.h"

namespace merovin {

SearchCommands::SearchCommands(ListContext context) : m_context(context) {}

void SearchCommands::SearchBox_GotFocus() {
    // "New" means the hint is still shown; the first focus switches to "Old" and empties the box,
    // so later focuses keep the typed text.
    if (tag == "New") {
        tag = "Old";
        text.clear();
    }
}

void SearchCommands::SearchBox_KeyPress(int& keyCode) {
    if (keyCode == 13) {
        keyCode = 0;
        SearchDown_Click();
    }
}

bool SearchCommands::matches(int index, const std::string& foldedKeyword) const {
    const ListModel& model = m_context.model;
    return model.foldedTitle(index).find(foldedKeyword) != std::string::npos ||
           model.foldedKey(index).find(foldedKeyword) != std::string::npos;
}

void SearchCommands::search(int step) {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    work.BeginWork();
    ListModel& model = m_context.model;
    // The keyword is trimmed, made displayable and case-folded before it is compared with the
    // rows' folded texts.
    const std::string keyword = foldCase(displayText(trimSpaces(text)));
    const int rows = model.count();
    bool found = false;
    if (!keyword.empty() && rows > 0) {
        // A current row out of range, such as 0 at start, restarts from row 1, so a downward
        // search tries row 2 first and row 1 last.
        if (work.CurrentRow <= 0 || work.CurrentRow > rows) {
            work.CurrentRow = 1;
        }
        int i = work.CurrentRow;
        do {
            i += step;
            // With 5 rows, a step of +1 from row 5 gives 6, which wraps to 1; a step of -1 from
            // row 1 gives 0, which wraps to 5.
            i = i > rows ? 1 : (i < 1 ? rows : i);
            if (matches(i, keyword)) {
                work.CurrentRow = i;
                model.makeVisible(i);
                found = true;
                break;
            }
        } while (i != work.CurrentRow);
    }
    // An empty keyword or an empty list also ends here with the not-found message.
    if (found) {
        model.HighlightRow(work.CurrentRow);
    } else {
        m_context.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
                                     "找不到匹配结果！");
    }
    work.Busy = false;
}

} // namespace merovin
