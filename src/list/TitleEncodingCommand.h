#pragma once

#include "list/EditCommands.h"
#include "list/ListContext.h"
#include "text/TextEncoding.h"

namespace merovin {

// The "标题编码" submenu: the encoding titles and names that are not UTF-8 are read in, for the
// whole program. The list shows every text in the new encoding at once (rows keep the title's raw
// bytes), and the user is offered to rescan the list so its titles follow the files as they are.
class TitleEncodingCommand {
public:
    TitleEncodingCommand(ListContext context, EditCommands& edit) : m_context(context), m_edit(edit) {}

    // Choosing the encoding in force again changes nothing and asks nothing; neither does the
    // offer come for an empty list or while a long command runs.
    void choose(TextEncoding encoding);
    static bool isChosen(TextEncoding encoding);

private:
    ListContext m_context;
    EditCommands& m_edit;
};

} // namespace merovin
