#pragma once

#include "cli/ScanArguments.h"
#include "dupes/DuplicateSearch.h"

#include <ostream>
#include <span>
#include <string>

namespace merovin {

class ScanCache;

// The JSON line of one group: {"Paths":[...],"Identical":[[...],...]}, paths as JSON strings.
std::string duplicateGroupLine(const DuplicateGroup& group, std::span<const std::string> paths);

// merovin-scan --duplicates: walks every PATH as a scan does, then writes one JSON line per group of
// files with the same music to out, in walk order of their first files; problems and a summary go
// to err. cache, when given, holds fingerprints of earlier searches and keeps new ones. Returns the
// scan's exit statuses (ScanRun.h).
int runDuplicates(const ScanArguments& arguments, std::ostream& out, std::ostream& err, ScanCache* cache);

} // namespace merovin
