#include "cache/CachedScanner.h"

#include "cache/CodesFingerprint.h"
#include "scan/ScanMidiFile.h"
#include "scan/ScanRecordBytes.h"

#include <filesystem>

namespace merovin {

CachedScanner::CachedScanner(ScanCache* cache, std::span<const CustomCode> codes, Use use)
    : m_cache(cache), m_codes(codes), m_context{ScanRecordVersion, codesFingerprint(codes)}, m_use(use) {
    std::error_code error;
    m_workingFolder = std::filesystem::current_path(error).string();
}

CachedScanner::~CachedScanner() {
    finish();
}

// Entries are kept under absolute paths, so that relative names given from different folders
// do not meet.
std::string CachedScanner::keyOf(const std::string& path) const {
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    return m_workingFolder + '/' + path;
}

void CachedScanner::enterFolder(const std::string& folder) {
    if (m_cache != nullptr) {
        closeWalkedFolder();
        m_walkedFolder = keyOf(folder);
        folderNamed(m_walkedFolder);
    }
}

CachedScanner::Folder& CachedScanner::folderNamed(const std::string& folder) {
    const auto found = m_folders.find(folder);
    if (found != m_folders.end()) {
        return found->second;
    }
    Folder& added = m_folders[folder];
    added.entries = m_cache->lookupFolder(folder);
    added.seen.assign(added.entries.all().size(), false);
    return added;
}

// Entries the walk did not meet are of files gone, or of files the walk does not list (added by
// name): only the first are dropped.
void CachedScanner::closeWalkedFolder() {
    const auto walked = m_folders.find(m_walkedFolder);
    if (walked == m_folders.end()) {
        return;
    }
    const Folder& folder = walked->second;
    const auto entries = folder.entries.all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string path = m_walkedFolder + entries[i].name;
        if (!folder.seen[i] && pathGone(path)) {
            m_cache->forget(path);
        }
    }
    m_folders.erase(walked);
    m_walkedFolder.clear();
}

int CachedScanner::scan(const std::string& path, ScanRecord& record, bool listedRegular) {
    m_lastFromCache = false;
    if (m_cache == nullptr) {
        return scanMidiFileReportingError(path, record, true, m_codes, listedRegular);
    }
    const std::string key = keyOf(path);
    const auto [folderPath, name] = splitPath(key);
    Folder& folder = folderNamed(std::string(folderPath));
    // Taken before the stamp: the file may change while it is read, and the entry must not seem
    // younger than the content it holds.
    const std::int64_t readNs = m_cache->now();
    const auto stamp = readFileStamp(path);
    if (stamp && fromCache(folder, path, name, *stamp, record)) {
        m_lastFromCache = true;
        return 0;
    }
    const int error = scanMidiFileReportingError(path, record, true, m_codes, listedRegular);
    // Only a file that was there and read is kept; an unreadable one leaves no entry behind.
    if (stamp && error == 0 && record.CodeCount >= 0) {
        m_cache->store(key, *stamp, readNs, record, m_context.codes);
    } else if (folder.entries.find(name) != nullptr) {
        m_cache->forget(key);
    }
    return error;
}

bool CachedScanner::fromCache(Folder& folder, const std::string& path, std::string_view name, const FileStamp& stamp,
                              ScanRecord& record) {
    const StoredScan* entry = folder.entries.find(name);
    if (entry == nullptr) {
        return false;
    }
    folder.seen[static_cast<std::size_t>(entry - folder.entries.all().data())] = true;
    if (m_use != Use::ReadAndStore || !isTrusted(*entry, stamp, m_context) ||
        !decodeScanRecord(entry->record, record) || record.CustomFound.size() != m_codes.size()) {
        return false;
    }
    record.Path = path;
    return true;
}

void CachedScanner::finish() {
    if (m_cache != nullptr) {
        closeWalkedFolder();
        m_folders.clear();
        m_cache->flush();
    }
}

} // namespace merovin
