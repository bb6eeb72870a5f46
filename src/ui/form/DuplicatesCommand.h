#pragma once

#include "list/ListContext.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace merovin {

class ScanCacheHolder;
struct DuplicateSearchResult;

// What "查找重复歌曲....>" found, for its dialog: the groups of rows whose music is the same, by key
// and in list order, and a summary in words.
struct DuplicateListing {
    struct Member {
        std::string key;
        int identicalSet = 0; // 1, 2, ...: the set of byte-identical files it belongs to in its group; 0 for none
    };
    std::vector<std::vector<Member>> groups;
    std::string summary;
};

// "查找重复歌曲....>": compares the music of every row's file as a long command with Stop, then shows
// the groups; the user may have every file of each group but the first selected, to remove, move
// or rename the extra copies with the commands there are.
class DuplicatesCommand {
public:
    // Shows the groups; true when the user asks for every file but the first of each to be selected.
    using ShowGroups = std::function<bool(const DuplicateListing&)>;

    DuplicatesCommand(ListContext context, ScanCacheHolder& cache);
    // Without one the groups are found and nothing is shown.
    void setShowGroups(ShowGroups show) { m_showGroups = std::move(show); }

    void FindDuplicates_Click();
    // Selects every row of each group but its first (in list order), and no other row; the first
    // selected row is scrolled into view.
    void selectAllButFirst(const DuplicateListing& listing);

private:
    DuplicateListing listingOf(const DuplicateSearchResult& result, const std::vector<std::string>& keys) const;
    void tellCacheProblem();

    ListContext m_context;
    ScanCacheHolder& m_cache;
    ShowGroups m_showGroups;
};

} // namespace merovin
