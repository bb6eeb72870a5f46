#include "list/FileAdder.h"

#include "cache/ScanCacheHolder.h"
#include "list/CacheProblemText.h"
#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/FolderWalk.h"
#include "scan/PathText.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecord.h"
#include "scan/SystemCodes.h"
#include "scan/TitleText.h"

#include <utility>

namespace merovin {

namespace {

constexpr CellColour NotDefinedColour = CellColour::rgb(8, 88, 188);
constexpr CellColour CodeColour = CellColour::rgb(188, 88, 8);
constexpr const char* NotScanned = "未测";

} // namespace

FileAdder::FileAdder(ListContext context, AddOptions& options) : m_context(context), m_options(options) {}

FileAdder::~FileAdder() = default;

FileAdder::ScanSession::ScanSession(FileAdder& adder, CachedScanner::Use use)
    : m_adder(adder), m_outermost(!adder.m_scanner) {
    if (m_outermost) {
        ScanCache* cache = adder.m_cache != nullptr ? adder.m_cache->cache() : nullptr;
        adder.m_scanner = std::make_unique<CachedScanner>(cache, adder.m_context.model.customCodes(), use);
    }
}

FileAdder::ScanSession::~ScanSession() {
    if (m_outermost) {
        m_adder.m_scanner.reset();
        m_adder.tellCacheProblems();
    }
}

// Once each: a cache that cannot be used stays off for the rest of the run.
void FileAdder::tellCacheProblems() {
    while (m_cache != nullptr) {
        const auto problem = m_cache->takeProblem();
        if (!problem) {
            break;
        }
        m_context.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
                                     cacheProblemText(*problem));
    }
}

void FileAdder::writeScannedCells(int index, const ScanRecord& record) {
    ListModel& model = m_context.model;
    model.setCell(index, slotOf("notdefined"), MarkOf(record.CodeCount == 0));
    model.setCellColour(index, slotOf("notdefined"), NotDefinedColour);
    for (std::size_t code = 0; code < SystemCodeCount; ++code) {
        const int slot = slotOf(SystemCodeKeys[code]);
        model.setCell(index, slot, MarkOf(record.Found[code]));
        model.setCellColour(index, slot, CodeColour);
    }
    for (std::size_t code = 0; code < record.CustomFound.size(); ++code) {
        const int slot = customCodeSlot(code);
        model.setCell(index, slot, MarkOf(record.CustomFound[code]));
        model.setCellColour(index, slot, CodeColour);
    }
    if (record.MusicSize > 0) {
        model.setCell(index, slotOf("musicsize"), std::to_string(record.MusicSize));
    }
    if (record.FileSize > 0) {
        model.setCell(index, slotOf("filesize"), std::to_string(record.FileSize));
    }
    if (!record.Attributes.empty()) {
        model.setCell(index, slotOf("attr"), record.Attributes);
    }
}

void FileAdder::AddFileToList(const std::string& path, bool scan) {
    ListModel& model = m_context.model;
    ScanRecord record;
    if (scan && m_scanner) {
        m_scanner->scan(path, record);
    } else {
        ScanMidiFile(path, record, scan, model.customCodes());
    }
    int index = model.addRow(record.Path);
    if (index == 0) {
        index = model.findRow(record.Path);
    }
    model.setText(index, FileNameOf(record.Path));
    model.setTooltip(index, record.Path);
    model.setCell(index, slotOf("path"), FolderOf(record.Path));
    model.setCell(index, slotOf("title"), titleText(record.TitleBytes));
    if (record.CodeCount == -1) {
        model.setCell(index, slotOf("notdefined"), NotScanned);
    } else {
        writeScannedCells(index, record);
    }
    if (FileExists(record.Path)) {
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
    ScanSession session(*this);
    FolderWalkHooks hooks;
    hooks.keepGoing = [&work] { return work.Busy; };
    hooks.descend = [this] { return m_options.FolderSub; };
    hooks.onFile = [this](const std::string& filePath, bool) { AddFileToList(filePath, scanOnAdd()); };
    // A folder that cannot be read is passed over; the walk goes on with the next one.
    hooks.onError = [](const std::string&, int) {};
    hooks.enterFolder = [this](const std::string& entered) { m_scanner->enterFolder(entered); };
    walkMidiFolder(folder, hooks);
}

} // namespace merovin
