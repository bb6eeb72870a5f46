#pragma once

#include "platform/fs/FileStamp.h"
#include "scan/ScanRecord.h"

#include <memory>
#include <string>
#include <string_view>

namespace merovin {

// The records one folder held when it was looked up. It never changes afterwards, so any thread
// may ask it for matches, at the same time as others.
class StoredFolder {
public:
    virtual ~StoredFolder() = default;
    // The file called name (no folder part) in this folder, a visible regular file whose stamp was
    // looked up by path: when a stored record's stamp matches every field of stamp, fill record
    // with it (Path is set already and must stay) and return true; the file is then not even
    // opened. A miss may leave record's other fields changed, never Path: the caller fills them
    // again when it reads the file.
    virtual bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) const = 0;
};

// Where a scan may find records of earlier scans, so that a file whose stamp has not changed is
// not read again, and where it leaves the records it read. The walker looks each folder up and
// hands the folder it gets to whichever thread then stats the file and asks for its match: the
// walker itself, or a scanner, in any order. store is called from the thread that runs the scan,
// in walk order. The calls may overlap, so an implementation guards whatever they share.
class ScanStore {
public:
    virtual ~ScanStore() = default;
    // Once per folder (native bytes, ending with "/"), before any of its files is matched: the
    // moment to fetch the folder's stored records in one go. Named files' folders are looked up
    // too. nullptr when the folder holds no records: its files are then read without a stat first.
    virtual std::shared_ptr<const StoredFolder> lookupFolder(const std::string& folder) = 0;
    // From the walker: the folder it will most likely look up next, named while it still works
    // through the folder before; a hint to fetch its records meanwhile, which may go unused.
    virtual void expectFolder(const std::string& /*folder*/) {}
    // A record just read from a file that had stamp when it was opened, in walk order. Never called
    // for a file that could not be read, one that was not found, or a record that match gave.
    virtual void store(const ScanRecord& record, const FileStamp& stamp) = 0;
};

} // namespace merovin
