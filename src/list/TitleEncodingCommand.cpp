/*
 * Switches the program-wide title encoding and makes the list reread its texts. When the list has
 * rows and no long command runs, it then asks whether to rescan every file through the edit
 * commands.
 */
#include "list/TitleEncodingCommand.h"

#include "i18n/Translate.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "text/ShownEncoding.h"

#include <string>

namespace merovin {

namespace {

std::string captionOf(TextEncoding encoding) {
    // An encoding missing from TextEncodingNames gives an empty caption.
    for (const auto& name : TextEncodingNames) {
        if (name.encoding == encoding) {
            return i18n::translated(name.caption);
        }
    }
    return {};
}

} // namespace

void TitleEncodingCommand::choose(TextEncoding encoding) {
    if (isChosen(encoding)) {
        return;
    }
    setShownEncoding(encoding);
    // The reread comes before the checks, so the list shows the new encoding even when no question
    // is asked.
    m_context.model.textsReread();
    if (m_context.model.count() == 0 || m_context.work.Busy) {
        return;
    }
    const auto answer = m_context.dialogs.messageBox(
        UserDialogs::Icon::Question, UserDialogs::Buttons::YesNo, "Merovin",
        i18n::format(i18n::text("list", "标题编码已改为“%1”，列表中的标题和文件名已按新编码显示。\n\n"
                                        "是否重新扫描列表中的全部文件，让标题与文件保持一致？"),
                     captionOf(encoding)));
    if (answer == UserDialogs::Answer::Yes) {
        m_edit.ScanAll_Click();
    }
}

bool TitleEncodingCommand::isChosen(TextEncoding encoding) {
    return shownEncoding() == encoding;
}

} // namespace merovin
