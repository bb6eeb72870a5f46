/*
 * Clears the scan cache on a single command after a yes-or-no question, then reports success or
 * the reason for failure. Busy is set around the clearing so other commands wait.
 */
#include "list/ScanCacheCommand.h"

#include "cache/ScanCacheHolder.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "text/TextCodec.h"

namespace merovin {

namespace {

using Icon = UserDialogs::Icon;
using Buttons = UserDialogs::Buttons;
constexpr const char* MessageTitle = "Merovin";

} // namespace

ScanCacheCommand::ScanCacheCommand(ListContext context, ScanCacheHolder& cache) : m_context(context), m_cache(cache) {}

void ScanCacheCommand::ClearScanCache_Click() {
    WorkState& work = m_context.work;
    // While another long command runs, the click does nothing and shows no dialog.
    if (work.Busy) {
        return;
    }
    UserDialogs& dialogs = m_context.dialogs;
    const auto answer =
        dialogs.messageBox(Icon::Question, Buttons::YesNo, MessageTitle,
                           "清除扫描缓存吗？\n\n缓存记着扫描过的文件，清除后下次扫描将重新读取每个文件。");
    // Any answer but Yes leaves the cache untouched.
    if (answer != UserDialogs::Answer::Yes) {
        return;
    }
    work.BeginWork();
    ScanCache* cache = m_cache.cache();
    // A missing cache counts as a failure. The warning names the cache file and adds the holder's
    // problem detail only when it has one.
    if (cache != nullptr && cache->clear()) {
        dialogs.messageBox(Icon::Information, Buttons::Ok, MessageTitle, "扫描缓存已清除。");
    } else {
        const auto problem = m_cache.takeProblem();
        dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle,
                           "扫描缓存无法清除。\n\n缓存文件：" + displayText(m_cache.file()) +
                               (problem ? "\n原因：" + problem->detail : std::string()));
    }
    work.Busy = false;
}

} // namespace merovin
