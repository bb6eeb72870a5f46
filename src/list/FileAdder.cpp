#include "list/FileAdder.h"

#include "list/ListModel.h"
#include "list/ParallelFolderAdd.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/fs/FileExists.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecord.h"

#include <utility>

namespace merovin {

FileAdder::FileAdder(ListContext context, AddOptions& options) : m_context(context), m_options(options) {}

void FileAdder::AddFileToList(const std::string& path, bool scan) {
    ScanRecord record;
    scanMidiFileReportingError(path, record, scan, m_context.model.customCodes(), false, midiNames());
    // A scanned record was made from the file itself, which was there: no second look-up.
    addScannedRecord(record, record.CodeCount >= 0 || FileExists(record.Path));
}

void FileAdder::addScannedRecord(const ScanRecord& record, bool found) {
    ListModel& model = m_context.model;
    int index = model.addRow(record.Path);
    if (index == 0) {
        index = model.findRow(record.Path);
    }
    model.writeScan(index, record);
    if (found) {
        model.makeVisible(index);
    } else {
        model.removeRow(index);
    }
    WorkState& work = m_context.work;
    ++work.ProcessedCount;
    m_tipNow = std::to_string(work.ProcessedCount);
    if (m_countersChanged) {
        m_countersChanged();
    }
    m_context.yield.processEvents();
}

std::string FileAdder::TipTotal() const {
    return std::to_string(m_context.model.count());
}

void FileAdder::showProcessedCount() {
    m_tipNow = std::to_string(m_context.work.ProcessedCount);
    if (m_countersChanged) {
        m_countersChanged();
    }
}

void FileAdder::AddFolderFiles(std::string folder) {
    if (folder.empty() || !m_context.work.Busy) {
        return;
    }
    ParallelFolderAdd(m_context, *this, m_options).run(folder);
}

} // namespace merovin
