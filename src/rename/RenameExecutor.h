#pragma once

#include "rename/NoReplaceRename.h"
#include "rename/RenamePlan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merovin {

enum class RenameOutcome { Renamed, Skipped, Failed };

// What happened to one row; the list moves a Renamed row to newKey (key, file text, tooltip).
struct RenameResult {
    std::string oldKey;
    std::string newKey;
    RenameOutcome outcome = RenameOutcome::Skipped;
};

struct RenameSummary {
    std::int32_t renamed = 0;
    std::int32_t skipped = 0;
    std::int32_t failed = 0;
    std::vector<RenameResult> results; // one per plan entry, in plan order
};

// The file system's part, so that tests can make a rename fail; the program passes
// renameNoReplace.
using RenameFunction = std::function<RenameAttempt(const std::string& from, const std::string& to)>;

// Carries out a plan. Unchanged and clashing entries are skipped without touching the disk; a
// new name that exists on disk is skipped too, never overwritten.
RenameSummary executeRenamePlan(const std::vector<PlannedRename>& plan, const RenameFunction& rename);

// The one message at the end, e.g. "成功命名3 个文件，跳过1 个，失败0个".
std::string renameSummaryMessage(const RenameSummary& summary);

} // namespace merovin
