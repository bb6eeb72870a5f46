#pragma once

#include "cli/ScanArguments.h"
#include "scan/ScanRecord.h"

#include <memory>
#include <ostream>

namespace merovin {

// Writes scan records to standard output in one of the command's formats.
class RecordWriter {
public:
    virtual ~RecordWriter() = default;
    virtual void write(const ScanRecord& record) = 0;
    // Called once after the last record.
    virtual void finish() = 0;
};

std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, std::ostream& out);

} // namespace merovin
