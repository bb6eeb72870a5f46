/*
 * Runs the duplicate-music search over every row's key as a stoppable long command, then reports
 * it: a message when stopped or nothing was found, else a DuplicateListing handed to the
 * ShowGroups callback, whose true answer selects the extra copies. The progress callback pumps
 * events and returns Busy, so Stop can end the search. Group members are indices into the keys
 * gathered before the search, which listingOf turns back into keys; selection then finds rows by
 * key, so rows removed meanwhile are skipped.
 */
#include "ui/form/DuplicatesCommand.h"

#include "cache/ScanCacheHolder.h"
#include "dupes/DuplicateSearch.h"
#include "i18n/Translate.h"
#include "list/CacheProblemText.h"
#include "list/ListModel.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "pipeline/WorkerCount.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"

#include <algorithm>

namespace merovin {

namespace {

using Icon = UserDialogs::Icon;
using Buttons = UserDialogs::Buttons;
constexpr const char* MessageTitle = "Merovin";

// grouped counts every member of every group and identical sums the sizes of the byte-identical
// sets, so a group of four holding one identical pair adds 4 and 2.
std::string summaryOf(const DuplicateSearchResult& result) {
    std::size_t grouped = 0;
    std::size_t identical = 0;
    for (const auto& group : result.groups) {
        grouped += group.members.size();
        for (const auto& set : group.identical) {
            identical += set.size();
        }
    }
    std::string text = i18n::format(
        i18n::text("ui/form", "比较了 %1 个文件，找到 %2 组相同乐曲的文件，共 %3 个，其中 %4 个与同组文件完全相同。"),
        result.examined, result.groups.size(), grouped, identical);
    // The second line appears only when some file was left out of the comparison.
    if (result.withoutMusic + result.unreadable > 0) {
        text += '\n';
        text += i18n::format(i18n::text("ui/form", "%1 个文件不是 MIDI 乐曲，%2 个文件无法读取，未参加比较。"),
                             result.withoutMusic, result.unreadable);
    }
    return text;
}

} // namespace

DuplicatesCommand::DuplicatesCommand(ListContext context, ScanCacheHolder& cache)
    : m_context(context), m_cache(cache) {}

void DuplicatesCommand::FindDuplicates_Click() {
    WorkState& work = m_context.work;
    if (work.Busy) {
        return;
    }
    // Busy is set to false at the end of this method, after the result has been shown.
    work.BeginWork();
    const ListModel& model = m_context.model;
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(model.count()));
    // Rows are 1-based; the search's member indices refer to this keys vector, not to rows, which
    // may change while events are pumped.
    for (int i = 1; i <= model.count(); ++i) {
        keys.push_back(model.row(i).key());
    }
    DuplicateSearchResult result;
    {
        // The search lives in its own scope, so it is destroyed before the cache problem is taken;
        // its worker count depends on whether the player has a file.
        DuplicateSearch search(m_cache.cache(),
                               scanWorkers(onlineProcessors(), !m_context.player.playerFile().empty()));
        // Called by the search as it goes: counts progress, lets the window handle events so Stop
        // can clear Busy, and returns Busy so the search goes on only while it stays true.
        result = search.run(keys, [this, &work] {
            ++work.ProcessedCount;
            m_context.yield.processEvents();
            return work.Busy;
        });
    }
    // Cache problems are reported on every outcome, stopped or not.
    tellCacheProblem();
    UserDialogs& dialogs = m_context.dialogs;
    if (result.stopped) {
        dialogs.messageBox(
            Icon::Information, Buttons::Ok, MessageTitle,
            i18n::format(i18n::text("ui/form", "查找重复歌曲已停止，比较了 %1 个文件。"), result.examined));
    } else if (result.groups.empty()) {
        dialogs.messageBox(Icon::Information, Buttons::Ok, MessageTitle,
                           i18n::format(i18n::text("ui/form", "没有找到相同乐曲的文件。\n%1"), summaryOf(result)));
    } else {
        const DuplicateListing listing = listingOf(result, keys);
        // Without a ShowGroups callback nothing is shown or selected.
        if (m_showGroups && m_showGroups(listing)) {
            selectAllButFirst(listing);
        }
    }
    work.Busy = false;
}

DuplicateListing DuplicatesCommand::listingOf(const DuplicateSearchResult& result,
                                              const std::vector<std::string>& keys) const {
    DuplicateListing listing;
    listing.summary = summaryOf(result);
    for (const auto& group : result.groups) {
        std::vector<DuplicateListing::Member> members;
        for (const std::size_t member : group.members) {
            // set stays 0 when the member is in no identical set; a member found in several keeps
            // the last set's 1-based number.
            int set = 0;
            for (std::size_t s = 0; s < group.identical.size(); ++s) {
                const auto& identical = group.identical[s];
                if (std::find(identical.begin(), identical.end(), member) != identical.end()) {
                    set = static_cast<int>(s + 1);
                }
            }
            // member indexes keys, the vector the search was run on.
            members.push_back({keys[member], set});
        }
        listing.groups.push_back(std::move(members));
    }
    return listing;
}

// Rows removed meanwhile are passed over; the first of a group is the first of its rows still there.
void DuplicatesCommand::selectAllButFirst(const DuplicateListing& listing) {
    ListModel& model = m_context.model;
    // Indexed by row number, so slot 0 is unused and the size is count + 1.
    std::vector<bool> chosen(static_cast<std::size_t>(model.count()) + 1, false);
    for (const auto& group : listing.groups) {
        std::vector<int> rows;
        for (const auto& member : group) {
            // findRow gives 0 for a key no longer in the list; such members are dropped.
            if (const int row = model.findRow(member.key); row != 0) {
                rows.push_back(row);
            }
        }
        // Sorting by row makes rows[0] the first remaining row in list order, the one left
        // unselected.
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            chosen[static_cast<std::size_t>(rows[i])] = true;
        }
    }
    int firstChosen = 0;
    for (int i = 1; i <= model.count(); ++i) {
        const bool select = chosen[static_cast<std::size_t>(i)];
        // Every row is set to its chosen value, which deselects rows outside all groups; rows
        // already in that state are not touched.
        if (model.row(i).selected() != select) {
            model.setSelected(i, select);
        }
        // Keeps the smallest chosen row: it is set on the first selected row and then stays.
        firstChosen = firstChosen == 0 && select ? i : firstChosen;
    }
    // The user sees where the selection starts, however far down the list that is.
    if (firstChosen != 0) {
        model.makeVisible(firstChosen);
    }
}

// Shows a warning only when takeProblem returns a problem.
void DuplicatesCommand::tellCacheProblem() {
    if (const auto problem = m_cache.takeProblem()) {
        m_context.dialogs.messageBox(Icon::Warning, Buttons::Ok, MessageTitle, cacheProblemText(*problem));
    }
}

} // namespace merovin
