#pragma once

#include "i18n/Translate.h"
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

    // Shown in the search box until it first takes the focus.
    static constexpr i18n::Text Hint = i18n::text("list", "在此输入关键字查询");

    // The hint again in the language now chosen, while the box still shows it.
    void retranslate();

    // The search box's text as the user typed it (the window keeps it in step).
    std::string text = i18n::translated(Hint);
    std::string tag = "New";

private:
    void search(int step);
    bool matches(int index, const std::string& foldedKeyword) const;

    ListContext m_context;
};

} // namespace merovin
