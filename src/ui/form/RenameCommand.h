#pragma once

#include "list/ListContext.h"
#include "rename/RenameExecutor.h"
#include "rename/RenamePlan.h"

#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// "将选中文件规范命名....>": the selected files get names made from a pattern. The dialog asks
// for the pattern and shows plan() as the user types; apply() carries the plan out.
class RenameCommand {
public:
    explicit RenameCommand(ListContext context) : m_context(context) {}

    struct Preview {
        std::vector<PlannedRename> plan;
        std::string error; // the pattern's fault in words; empty when it reads
    };
    // The plan for the selected rows, in list order; {index} counts them from 1.
    Preview plan(std::string_view patternText) const;
    // Renames on disk, never replacing a file, and points the renamed rows at their new names;
    // one message at the end. Refused while another long command runs.
    void apply(const std::vector<PlannedRename>& plan);

private:
    std::vector<RenameSource> selectedSources() const;
    void followRename(const RenameResult& result);

    ListContext m_context;
};

} // namespace merovin
