#pragma once

#include "cli/OutputBuffer.h"
#include "cli/ScanArguments.h"
#include "scan/ScanRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace merovin {

// Writes scan records in one of the command's formats into one output buffer.
class RecordWriter {
public:
    explicit RecordWriter(OutputBuffer& out) : m_out(out) {}
    virtual ~RecordWriter() = default;
    virtual void write(const ScanRecord& record) = 0;
    // Called once after the last record; passes everything on.
    virtual void finish() { m_out.flush(); }
    // 0, or the errno value of the first failure to write the output.
    int error() const { return m_out.error(); }

protected:
    OutputBuffer& m_out;
};

// codeNames name the custom codes whose CustomFound flags the records carry: extra columns
// after attr in table and csv, and the object "Custom" (name: flag) after "Found" in jsonl.
std::unique_ptr<RecordWriter> makeRecordWriter(OutputFormat format, OutputBuffer& out,
                                               std::vector<std::string> codeNames = {});

} // namespace merovin
