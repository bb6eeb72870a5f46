/*
 * Runs a rename plan entry by entry through the given rename function, counts each outcome and
 * records one result per entry in plan order, then turns the three counts into the closing
 * message. Entries whose step is not Rename never reach the rename function.
 */
#include "rename/RenameExecutor.h"

#include "i18n/Translate.h"

namespace merovin {
namespace {

RenameOutcome carryOut(const PlannedRename& entry, const RenameFunction& rename) {
    if (entry.step != PlannedStep::Rename)
        return RenameOutcome::Skipped;
    // A Taken attempt counts as skipped rather than failed, since nothing on disk changed; only
    // Failed leaves the switch and reaches the final return.
    switch (rename(entry.oldKey, entry.newKey)) {
    case RenameAttempt::Renamed:
        return RenameOutcome::Renamed;
    case RenameAttempt::Taken:
        return RenameOutcome::Skipped;
    case RenameAttempt::Failed:
        break;
    }
    return RenameOutcome::Failed;
}

} // namespace

RenameSummary executeRenamePlan(const std::vector<PlannedRename>& plan, const RenameFunction& rename) {
    RenameSummary summary;
    for (const PlannedRename& entry : plan) {
        RenameOutcome outcome = carryOut(entry, rename);
        if (outcome == RenameOutcome::Renamed)
            ++summary.renamed;
        else if (outcome == RenameOutcome::Skipped)
            ++summary.skipped;
        else
            ++summary.failed;
        // Skipped and failed entries are recorded too, so results stays index for index with the
        // plan.
        summary.results.push_back({entry.oldKey, entry.newKey, outcome});
    }
    return summary;
}

std::string renameSummaryMessage(const RenameSummary& summary) {
    // The counts are passed in the order renamed, skipped, failed to match the message's
    // placeholders.
    return i18n::format(i18n::countedText("rename", "成功命名%n 个文件，跳过%1 个，失败%2个"), summary.renamed,
                        summary.skipped, summary.failed);
}

} // namespace merovin
