#pragma once

#include "platform/fs/FileStamp.h"
#include "scan/ScanRecord.h"

#include <string>
#include <string_view>

namespace merovin {

// Where a scan may find records of earlier scans, so that a file whose stamp has not changed is
// not read again, and where it leaves the records it read. The scan calls it from two threads:
// lookupFolder, expectFolder and match from its walker, store from the thread that runs the scan;
// the two may overlap, so an implementation guards whatever they share.
class ScanStore {
public:
    virtual ~ScanStore() = default;
    // Once per folder (native bytes, ending with "/"), before match is asked about its files: the
    // moment to fetch the folder's stored records in one go. Named files' folders are looked up too.
    virtual void lookupFolder(const std::string& folder) = 0;
    // From the walker: the folder it will most likely look up next, named while it still works
    // through the folder before; a hint to fetch its records meanwhile, which may go unused.
    virtual void expectFolder(const std::string& /*folder*/) {}
    // The file called name (no folder part) in the folder looked up last, a visible regular file
    // whose stamp was looked up by path: when a stored record's stamp matches every field of stamp,
    // fill record with it (Path is set already and must stay) and return true; the file is then
    // not even opened. A miss leaves record as it was.
    virtual bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) = 0;
    // A record just read from a file that had stamp when it was opened, in walk order. Never called
    // for a file that could not be read, one that was not found, or a record that match gave.
    virtual void store(const ScanRecord& record, const FileStamp& stamp) = 0;
};

} // namespace merovin
