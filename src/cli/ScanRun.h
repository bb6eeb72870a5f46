#pragma once

#include "cli/ProgressLine.h"
#include "cli/RecordWriters.h"
#include "cli/ScanArguments.h"
#include "cli/ScanSummary.h"
#include "codes/CodeSignature.h"

#include <ostream>
#include <span>

namespace merovin {

// Scans every PATH in order, writing one record per file; problems go to err. Returns the
// exit status: 0 when everything was scanned, 1 when anything was missing or unreadable.
// customCodes are searched in every file besides the built-in codes.
int runScan(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress, std::span<const CustomCode> customCodes = {});

} // namespace merovin
