/*
 * Renames the selected files from a pattern in two steps. plan parses the pattern and lays out new
 * names for the selected rows. apply performs them without overwriting and then moves the player
 * and list rows over to the new paths.
 */
#include "ui/form/RenameCommand.h"

#include "list/ListModel.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "rename/NoReplaceRename.h"
#include "text/TextCodec.h"

namespace merovin {

std::vector<RenameSource> RenameCommand::selectedSources() const {
    const ListModel& model = m_context.model;
    std::vector<RenameSource> sources;
    // place counts selected rows only: with rows 2 and 5 selected, they become places 1 and 2.
    std::int32_t place = 0;
    for (int i = 1; i <= model.count(); ++i) {
        const ListRow& row = model.row(i);
        if (row.selected())
            sources.push_back({row.key(), row.cell(slotOf("title")), displayText(row.text()), ++place});
    }
    return sources;
}

RenameCommand::Preview RenameCommand::plan(std::string_view patternText) const {
    const RenamePattern::Parsed parsed = RenamePattern::parse(patternText);
    if (!parsed.pattern)
        return {{}, parsed.error};
    const std::vector<RenameSource> sources = selectedSources();
    const ListModel& model = m_context.model;
    // The predicate says whether a key already names a list row, findRow returning 0 for none.
    return {planRenames(*parsed.pattern, sources, [&model](const std::string& key) { return model.findRow(key) != 0; }),
            {}};
}

void RenameCommand::apply(const std::vector<PlannedRename>& plan) {
    WorkState& work = m_context.work;
    // Busy is set for the whole run and cleared only after the summary message.
    if (work.Busy)
        return;
    work.BeginWork();
    const RenameSummary summary = executeRenamePlan(plan, renameNoReplace);
    for (const RenameResult& result : summary.results)
        followRename(result);
    m_context.dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                                 renameSummaryMessage(summary));
    work.Busy = false;
}

// A renamed file's row takes the new path as key, and so its name and tooltip; a song playing
// from it goes on under the new name.
void RenameCommand::followRename(const RenameResult& result) {
    if (result.outcome != RenameOutcome::Renamed)
        return;
    // Only renamed outcomes get here; the player is told even when no row holds oldKey.
    m_context.player.fileRenamed(result.oldKey, result.newKey);
    ListModel& model = m_context.model;
    const int index = model.findRow(result.oldKey);
    if (index != 0)
        model.setKey(index, result.newKey);
}

} // namespace merovin
