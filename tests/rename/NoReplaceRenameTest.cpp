#include "rename/NoReplaceRename.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using Way = RenameAttempt (*)(const std::string&, const std::string&);

struct NamedWay {
    const char* name;
    Way way;
};

class NoReplaceRename : public ::testing::TestWithParam<NamedWay> {
protected:
    TempFolder m_folder;
};

TEST_P(NoReplaceRename, FreeNameIsTaken) {
    std::string from = m_folder.write("old.mid", "song");
    std::string to = m_folder.path() + "新.mid";
    EXPECT_EQ(GetParam().way(from, to), RenameAttempt::Renamed);
    EXPECT_FALSE(TempFolder::exists(from));
    EXPECT_EQ(TempFolder::read(to), "song");
}

TEST_P(NoReplaceRename, ExistingNameIsNeverReplaced) {
    std::string from = m_folder.write("old.mid", "song");
    std::string to = m_folder.write("new.mid", "other");
    EXPECT_EQ(GetParam().way(from, to), RenameAttempt::Taken);
    EXPECT_EQ(TempFolder::read(from), "song");
    EXPECT_EQ(TempFolder::read(to), "other");
}

TEST_P(NoReplaceRename, MissingSourceFailsAndLeavesNothingBehind) {
    std::string to = m_folder.path() + "new.mid";
    EXPECT_EQ(GetParam().way(m_folder.path() + "gone.mid", to), RenameAttempt::Failed);
    EXPECT_FALSE(TempFolder::exists(to));
}

INSTANTIATE_TEST_SUITE_P(EachWay, NoReplaceRename,
                         ::testing::Values(NamedWay{"chain", renameNoReplace}, NamedWay{"renameat2", renameByRenameat2},
                                           NamedWay{"link", renameByLink},
                                           NamedWay{"placeholder", renameByPlaceholder}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace merovin
