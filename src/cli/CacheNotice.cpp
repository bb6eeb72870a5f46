#include "cli/CacheNotice.h"

#include "i18n/Translate.h"
#include "text/TextCodec.h"

namespace merovin {

void tellCacheProblems(ScanCache& cache, std::ostream& err) {
    while (const auto problem = cache.takeProblem()) {
        if (problem->kind == CacheProblem::Kind::Rebuilt) {
            err << i18n::format(i18n::text("cli", "merovin-scan: 扫描缓存 %1 已损坏（%2），已移到 %3 并重新建立"),
                                displayText(problem->file), problem->detail, displayText(problem->movedTo))
                << '\n';
        } else {
            err << i18n::format(i18n::text("cli", "merovin-scan: 扫描缓存 %1 无法使用（%2），本次扫描不用缓存"),
                                displayText(problem->file), problem->detail)
                << '\n';
        }
    }
}

} // namespace merovin
