/*
 * Builds the one message shown after an export. It starts with a stop line when the export was
 * stopped, then gives the written, skipped and failed counts. After that it lists at most ten
 * failures with their reasons, and ends with a line counting the failures left out.
 */
#include "export/ExportSummary.h"

#include "i18n/Translate.h"

namespace merovin {

namespace {
// More lines would push the message box off the screen.
constexpr std::size_t ListedFailures = 10;
} // namespace

std::string exportSummaryMessage(const ExportSummary& s) {
    std::string text;
    if (s.stopped) {
        text = i18n::format(i18n::text("export", "导出已停止，未处理 %1 首。"), s.notReached) + "\n";
    }
    text +=
        i18n::format(i18n::text("export", "已导出 %1 个音频文件，跳过 %2 个（目标目录中已有同名文件），失败 %3 个。"),
                     s.written, s.skipped, s.failures.size());
    for (std::size_t i = 0; i < s.failures.size() && i < ListedFailures; ++i) {
        text += "\n" + i18n::format(i18n::text("export", "%1：%2"), s.failures[i].name, s.failures[i].reason);
    }
    if (s.failures.size() > ListedFailures) {
        // With 13 failures, ten are listed and this line counts the other 3.
        text += "\n" + i18n::format(i18n::text("export", "……另有 %1 个失败"), s.failures.size() - ListedFailures);
    }
    return text;
}

} // namespace merovin
