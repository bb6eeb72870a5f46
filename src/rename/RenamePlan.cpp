/*
 * Works out each selected file's new path from a pattern before any file moves, and marks entries
 * whose new path would collide. planOne builds one entry from the row's display name, title and
 * index, keeping the folder and extension of the path on disk. planRenames then checks each
 * proposed path against the list's rows and against the paths the selected files hold or were
 * already given.
 */
#include "rename/RenamePlan.h"

#include "rename/SafeFileName.h"

#include <set>

namespace merovin {
namespace {

std::string_view folderOf(std::string_view path) {
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the folder is empty; "a/b.mid"
    // gives "a/".
    return path.substr(0, path.rfind('/') + 1);
}

PlannedRename planOne(const RenamePattern& pattern, const RenameSource& source) {
    std::string_view display = source.displayName;
    // The stem comes from the shown name, but the extension comes from the name on disk, so the
    // file keeps the extension bytes it has.
    std::string_view stem = display.substr(0, display.size() - extensionOf(display).size());
    std::string_view folder = folderOf(source.key);
    std::string_view currentName = std::string_view(source.key).substr(folder.size());
    std::string expanded = pattern.expand({source.title, std::string(stem), source.index});
    std::string newName = fitFileName(safeStem(expanded), extensionOf(currentName));
    // When nothing usable is left, the entry keeps the old path and name and is Unchanged.
    if (newName.empty())
        return {source.key, source.key, source.displayName, PlannedStep::Unchanged};
    std::string newKey = std::string(folder) + newName;
    PlannedStep step = newKey == source.key ? PlannedStep::Unchanged : PlannedStep::Rename;
    return {source.key, std::move(newKey), std::move(newName), step};
}

} // namespace

std::vector<PlannedRename> planRenames(const RenamePattern& pattern, std::span<const RenameSource> sources,
                                       const RowKeyTest& heldByRow) {
    std::vector<PlannedRename> plan;
    // A name that another selected file still holds counts as taken too, so that the plan
    // never depends on which of two files happens to move first.
    std::set<std::string> claimed;
    // All old paths are claimed first, so a new name equal to another selected file's current name
    // clashes even if that file is also due to move.
    for (const RenameSource& source : sources)
        claimed.insert(source.key);
    for (const RenameSource& source : sources) {
        PlannedRename entry = planOne(pattern, source);
        // insert returns false for a name already claimed: two files both expanding to "x.mid"
        // give Rename for the first and Clash for the second.
        if (entry.step == PlannedStep::Rename && (heldByRow(entry.newKey) || !claimed.insert(entry.newKey).second))
            entry.step = PlannedStep::Clash;
        plan.push_back(std::move(entry));
    }
    return plan;
}

} // namespace merovin
