#include "list/CacheProblemText.h"

#include "i18n/Translate.h"
#include "text/TextCodec.h"

namespace merovin {

std::string cacheProblemText(const CacheProblem& problem) {
    if (problem.kind == CacheProblem::Kind::Rebuilt) {
        return i18n::format(i18n::text("list", "扫描缓存文件已损坏，已移到\n%1\n并重新建立。"),
                            displayText(problem.movedTo));
    }
    return i18n::format(
        i18n::text("list", "扫描缓存无法使用，本次运行的扫描都直接读取文件。\n\n缓存文件：%1\n原因：%2"),
        displayText(problem.file), problem.detail);
}

} // namespace merovin
