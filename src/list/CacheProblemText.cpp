/*
 * Turns a scan cache problem into one message: Rebuilt says where the damaged file went, and any
 * other kind gives the file and the reason.
 */
#include "list/CacheProblemText.h"

#include "text/TextCodec.h"

namespace merovin {

std::string cacheProblemText(const CacheProblem& problem) {
    if (problem.kind == CacheProblem::Kind::Rebuilt) {
        return "扫描缓存文件已损坏，已移到\n" + displayText(problem.movedTo) + "\n并重新建立。";
    }
    return "扫描缓存无法使用，本次运行的扫描都直接读取文件。\n\n缓存文件：" + displayText(problem.file) + "\n原因：" +
           problem.detail;
}

} // namespace merovin
