#pragma once

#include "cli/ProgressLine.h"
#include "cli/RecordWriters.h"
#include "cli/ScanArguments.h"
#include "cli/ScanSummary.h"
#include "codes/CodeSignature.h"

#include <ostream>
#include <span>

namespace merovin {

// Exit statuses of a run.
inline constexpr int ScanComplete = 0;
inline constexpr int ScanIncomplete = 1;   // something was missing or unreadable
inline constexpr int ScanOutputFailed = 2; // the records could not be written

// Scans every PATH in order with the arguments' scanner threads, writing one record per file in
// walk order whatever their number; problems go to err. Ends early when the output cannot be
// written. customCodes are searched in every file besides the built-in codes.
int runScan(const ScanArguments& arguments, RecordWriter& writer, std::ostream& err, ScanSummary& summary,
            ProgressLine* progress, std::span<const CustomCode> customCodes = {});

} // namespace merovin
