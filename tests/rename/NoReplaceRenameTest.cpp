#include "rename/NoReplaceRename.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

// The ways around file systems without the atomic no-replace rename are tested with the move
// they share, through an injected file system.
class NoReplaceRename : public ::testing::Test {
protected:
    TempFolder m_folder;
};

TEST_F(NoReplaceRename, FreeNameIsTaken) {
    std::string from = m_folder.write("old.mid", "song");
    std::string to = m_folder.path() + "新.mid";
    EXPECT_EQ(renameNoReplace(from, to), RenameAttempt::Renamed);
    EXPECT_FALSE(TempFolder::exists(from));
    EXPECT_EQ(TempFolder::read(to), "song");
}

TEST_F(NoReplaceRename, ExistingNameIsNeverReplaced) {
    std::string from = m_folder.write("old.mid", "song");
    std::string to = m_folder.write("new.mid", "other");
    EXPECT_EQ(renameNoReplace(from, to), RenameAttempt::Taken);
    EXPECT_EQ(TempFolder::read(from), "song");
    EXPECT_EQ(TempFolder::read(to), "other");
}

TEST_F(NoReplaceRename, MissingSourceFailsAndLeavesNothingBehind) {
    std::string to = m_folder.path() + "new.mid";
    EXPECT_EQ(renameNoReplace(m_folder.path() + "gone.mid", to), RenameAttempt::Failed);
    EXPECT_FALSE(TempFolder::exists(to));
}

} // namespace
} // namespace merovin
