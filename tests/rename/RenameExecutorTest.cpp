/*
 * Checks that executing a rename plan moves only the entries planned as renames, never overwrites
 * a file and counts each outcome. Plans come from the {title} pattern, then run through
 * renameNoReplace in a temporary folder or through a recording lambda that touches no disk.
 */
#include "rename/RenameExecutor.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

// The checker reports that no other row holds any key, so only the sources themselves can clash.
std::vector<PlannedRename> planFor(const std::vector<RenameSource>& sources) {
    return planRenames(*RenamePattern::parse("{title}").pattern, sources, [](const std::string&) { return false; });
}

TEST(RenameExecutor, RenamesFreeNamesAndSkipsTakenOnesWithoutOverwriting) {
    TempFolder folder;
    std::string a = folder.write("a.mid", "A");
    std::string b = folder.write("b.mid", "B");
    std::string c = folder.write("c.mid", "C");
    std::string d = folder.write("d.mid", "D");
    folder.write("Taken.mid", "not selected");
    // a takes Free.mid; Taken.mid exists on disk but not in the plan, so b's move reports it
    // taken; c's empty title keeps its name; d clashes with a. That gives one renamed and three
    // skipped.
    auto plan =
        planFor({{a, "Free", "a.mid", 1}, {b, "Taken", "b.mid", 2}, {c, "", "c.mid", 3}, {d, "Free", "d.mid", 4}});

    RenameSummary summary = executeRenamePlan(plan, renameNoReplace);

    EXPECT_EQ(summary.renamed, 1);
    EXPECT_EQ(summary.skipped, 3);
    EXPECT_EQ(summary.failed, 0);
    EXPECT_EQ(renameSummaryMessage(summary), "成功命名1 个文件，跳过3 个，失败0个");
    EXPECT_EQ(TempFolder::read(folder.path() + "Free.mid"), "A");
    EXPECT_EQ(TempFolder::read(folder.path() + "Taken.mid"), "not selected");
    EXPECT_EQ(TempFolder::read(b), "B");
    EXPECT_EQ(TempFolder::read(c), "C");
    EXPECT_EQ(TempFolder::read(d), "D");
    ASSERT_EQ(summary.results.size(), 4u);
    EXPECT_EQ(summary.results[0].oldKey, a);
    EXPECT_EQ(summary.results[0].newKey, folder.path() + "Free.mid");
    EXPECT_EQ(summary.results[0].outcome, RenameOutcome::Renamed);
    EXPECT_EQ(summary.results[1].outcome, RenameOutcome::Skipped);
    EXPECT_EQ(summary.results[3].outcome, RenameOutcome::Skipped);
}

TEST(RenameExecutor, AFileThatHasGoneCountsAsFailed) {
    TempFolder folder;
    std::string a = folder.write("a.mid", "A");
    // gone.mid was never written, so its move fails, while a still becomes Y.mid.
    auto plan = planFor({{folder.path() + "gone.mid", "X", "gone.mid", 1}, {a, "Y", "a.mid", 2}});

    RenameSummary summary = executeRenamePlan(plan, renameNoReplace);

    EXPECT_EQ(summary.renamed, 1);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(summary.results[0].outcome, RenameOutcome::Failed);
    EXPECT_EQ(renameSummaryMessage(summary), "成功命名1 个文件，跳过0 个，失败1个");
}

TEST(RenameExecutor, OnlyPlannedRenamesReachTheFileSystem) {
    // b keeps its name and c clashes with a over A.mid, so only a's move is called; its Failed
    // result counts once and the other two are skipped.
    auto plan = planFor({{"/m/a.mid", "A", "a.mid", 1}, {"/m/b.mid", "", "b.mid", 2}, {"/m/c.mid", "A", "c.mid", 3}});
    std::vector<std::pair<std::string, std::string>> calls;
    RenameSummary summary = executeRenamePlan(plan, [&](const std::string& from, const std::string& to) {
        calls.emplace_back(from, to);
        return RenameAttempt::Failed;
    });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<std::string, std::string>{"/m/a.mid", "/m/A.mid"}));
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(summary.skipped, 2);
}

} // namespace
} // namespace merovin
