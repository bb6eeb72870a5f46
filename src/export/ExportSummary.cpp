#include "export/ExportSummary.h"

namespace merovin {

namespace {
// More lines would push the message box off the screen.
constexpr std::size_t ListedFailures = 10;
} // namespace

std::string exportSummaryMessage(const ExportSummary& s) {
    std::string text;
    if (s.stopped) {
        text = "导出已停止，未处理 " + std::to_string(s.notReached) + " 首。\n";
    }
    text += "已导出 " + std::to_string(s.written) + " 个音频文件，跳过 " + std::to_string(s.skipped) +
            " 个（目标目录中已有同名文件），失败 " + std::to_string(s.failures.size()) + " 个。";
    for (std::size_t i = 0; i < s.failures.size() && i < ListedFailures; ++i) {
        text += "\n" + s.failures[i].name + "：" + s.failures[i].reason;
    }
    if (s.failures.size() > ListedFailures) {
        text += "\n……另有 " + std::to_string(s.failures.size() - ListedFailures) + " 个失败";
    }
    return text;
}

} // namespace merovin
