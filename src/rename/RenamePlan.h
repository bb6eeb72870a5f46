#pragma once

#include "rename/RenamePattern.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace merovin {

// One selected row as the renaming sees it.
struct RenameSource {
    std::string key;         // the file's full path, native bytes
    std::string title;       // UTF-8
    std::string displayName; // the file name as the list shows it, UTF-8
    std::int32_t index = 0;  // the row's place among the selected rows in list order, from 1
};

enum class PlannedStep {
    Rename,
    Unchanged, // the pattern gives the name the file already has, or no usable name at all
    Clash,     // another row holds the name, or another selected file takes it; this one stays as it is
};

struct PlannedRename {
    std::string oldKey;
    std::string newKey;
    std::string newName; // the new file name alone, as the dialog shows it
    PlannedStep step = PlannedStep::Rename;
};

// Whether a row of the list, selected or not, is keyed by this path.
using RowKeyTest = std::function<bool(const std::string& key)>;

// Every old and new name, worked out before anything on disk changes, in the order of sources.
// A name that a row of the list holds is a clash even when its file is gone (deleted outside the
// program): renaming onto it would leave two rows standing for one path.
std::vector<PlannedRename> planRenames(const RenamePattern& pattern, std::span<const RenameSource> sources,
                                       const RowKeyTest& heldByRow);

} // namespace merovin
