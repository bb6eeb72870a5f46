#pragma once

#include <string>
#include <vector>

namespace merovin {

// The command line's files and folders as absolute paths, their bytes as given: a relative one is
// joined to currentFolder, "." and ".." segments and doubled or trailing separators are folded,
// so that the same file always makes the same row key whichever folder the program starts in.
std::vector<std::string> absolutePaths(const std::vector<std::string>& arguments, const std::string& currentFolder);

} // namespace merovin
