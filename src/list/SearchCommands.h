#pragma once

#include "list/ListContext.h"

#include <string>

namespace merovin {

// The keyword search over titles and full paths, from the row after (or before) the current
// row, wrapping around the list; the current row itself is tried last.
class SearchCommands {
public:
    explicit SearchCommands(ListContext context);

    void SearchBox_GotFocus();
    // Enter searches downwards and is swallowed (keyCode becomes 0).
    void SearchBox_KeyPress(int& keyCode);
    void SearchDown_Click() { search(+1); }
    void SearchUp_Click() { search(-1); }

    // The search box's text as the user typed it (the window keeps it in step).
    std::string text = "在此输入关键字查询";
    std::string tag = "New";

private:
    void search(int step);
    bool matches(int index, const std::string& foldedKeyword) const;

    ListContext m_context;
};

} // namespace merovin
