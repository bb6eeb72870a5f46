#include "list/FileAdder.h"

#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/FolderWalk.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecord.h"

#include <utility>

namespace merovin {

FileAdder::FileAdder(ListContext context, AddOptions& options) : m_context(context), m_options(options) {}

void FileAdder::AddFileToList(const std::string& path, bool scan) {
    addFile(path, scan, false);
}

void FileAdder::addFile(const std::string& path, bool scan, bool listedRegular) {
    ListModel& model = m_context.model;
    ScanRecord record;
    scanMidiFileReportingError(path, record, scan, model.customCodes(), listedRegular, midiNames());
    int index = model.addRow(record.Path);
    if (index == 0) {
        index = model.findRow(record.Path);
    }
    model.writeScan(index, record);
    // A scanned record was made from the file itself, which was there: no second look-up.
    if (record.CodeCount >= 0 || FileExists(record.Path)) {
        model.makeVisible(index);
    } else {
        model.removeRow(index);
    }
    WorkState& work = m_context.work;
    ++work.ProcessedCount;
    m_tipNow = std::to_string(work.ProcessedCount);
    m_tipTotal = std::to_string(model.count());
    if (m_countersChanged) {
        m_countersChanged();
    }
    m_context.yield.processEvents();
}

void FileAdder::showProcessedCount() {
    m_tipNow = std::to_string(m_context.work.ProcessedCount);
    if (m_countersChanged) {
        m_countersChanged();
    }
}

void FileAdder::AddFolderFiles(std::string folder) {
    WorkState& work = m_context.work;
    if (folder.empty() || !work.Busy) {
        return;
    }
    FolderWalkHooks hooks;
    hooks.keepGoing = [&work] { return work.Busy; };
    hooks.descend = [this] { return m_options.FolderSub; };
    hooks.names = midiNames();
    hooks.onFile = [this](const std::string& filePath, bool listedRegular) {
        addFile(filePath, scanOnAdd(), listedRegular);
    };
    // A folder that cannot be read is passed over; the walk goes on with the next one.
    hooks.onError = [](const std::string&, int) {};
    walkMidiFolder(folder, hooks);
}

} // namespace merovin
