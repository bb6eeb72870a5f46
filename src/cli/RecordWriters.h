#pragma once

#include "cli/ScanArguments.h"
#include "scan/ScanRecord.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace merovin {

// Writes scan records to standard output in one of the command's formats.
class RecordWriter {
public:
    virtual ~RecordWriter() = default;
    virtual void write(const ScanRecord& record) = 0;
    // Called once after the last record.
    virtual void finish() = 0;
};

// codeNames name the custom codes whose CustomFound flags the records carry: extra columns
// after attr in table and csv, and the object "Custom" (name: flag) after "Found" in jsonl.
std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out,
                                               std::vector<std::string> codeNames = {});

} // namespace merovin
