/*
 * Writes each problem the scan cache has gathered to err as one line, taking them until
 * takeProblem returns none.
 */
#include "cli/CacheNotice.h"

#include "text/TextCodec.h"

namespace merovin {

void tellCacheProblems(ScanCache& cache, std::ostream& err) {
    while (const auto problem = cache.takeProblem()) {
        err << "merovin-scan: scan cache " << displayText(problem->file);
        // A rebuilt cache also names where the damaged file went; every other kind says the scan
        // goes on without the cache.
        if (problem->kind == CacheProblem::Kind::Rebuilt) {
            err << " was damaged (" << problem->detail << "); moved to " << displayText(problem->movedTo)
                << " and started afresh\n";
        } else {
            err << " cannot be used (" << problem->detail << "); scanning without it\n";
        }
    }
}

} // namespace merovin
