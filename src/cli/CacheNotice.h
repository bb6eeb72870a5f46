#pragma once

#include "cache/CacheProblem.h"
#include "cache/ScanCache.h"

#include <ostream>

namespace merovin {

// One line on err for each problem of the scan cache not yet told.
void tellCacheProblems(ScanCache& cache, std::ostream& err);

} // namespace merovin
