/*
 * Tests the list search commands. A keyword set into the search box is looked for from the current
 * row down or up, wrapping around the list, and the row found becomes work.CurrentRow. The fixture
 * adds titled rows through writeScanned, drives the click, Enter and focus handlers, and counts
 * the warnings shown through the fake dialogs. A search that finds nothing, has a blank keyword or
 * runs on an empty list leaves CurrentRow where it was and shows one warning.
 */
#include "ListFakes.h"

#include "list/ListCommands.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;

class SearchTest : public ::testing::Test, public ListFixture {
protected:
    ListCommands commands{context, "/program"};

    // Row i of titles gets the key "/m/<i+1>.mid", so {"a", "b"} gives "/m/1.mid" and "/m/2.mid".
    // Keys matter because a search also matches text in the key.
    void addRows(const std::vector<std::string>& titles) {
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const int index = model.addRow("/m/" + std::to_string(i + 1) + ".mid");
            writeScanned(index, titles[i]);
        }
    }
    // Returns work.CurrentRow after the click, so a search that finds nothing returns the row it
    // started from.
    int searchDown(const std::string& keyword) {
        commands.search.text = keyword;
        commands.search.SearchDown_Click();
        return work.CurrentRow;
    }
    int searchUp(const std::string& keyword) {
        commands.search.text = keyword;
        commands.search.SearchUp_Click();
        return work.CurrentRow;
    }
    // Only a message with exactly this text, a warning icon and this title counts, so other
    // dialogs never add to the total.
    std::size_t notFoundMessages() const {
        std::size_t count = 0;
        for (const auto& message : dialogs.messages) {
            // The bool adds as 0 or 1.
            count += message.text == "找不到匹配结果！" && message.icon == UserDialogs::Icon::Warning &&
                     message.title == "Merovin";
        }
        return count;
    }
};

TEST_F(SearchTest, BothDirectionsWrapAroundToTheOnlyMatch) {
    addRows({"one", "needle", "three", "four", "five"});
    work.CurrentRow = 4;
    EXPECT_EQ(searchDown("needle"), 2);
    EXPECT_EQ(model.highlightedRow(), 2);
    work.CurrentRow = 4;
    EXPECT_EQ(searchUp("needle"), 2);
    EXPECT_EQ(notFoundMessages(), 0u);
    EXPECT_FALSE(work.Busy);
}

// Rows are numbered from 1. From row 2, down gives 3 and then 4, then wraps to 1; up from 1 wraps
// to the last row, 4.
TEST_F(SearchTest, DownStartsAfterAndUpBeforeTheCurrentRow) {
    addRows({"x", "x", "x", "x"});
    work.CurrentRow = 2;
    EXPECT_EQ(searchDown("x"), 3);
    EXPECT_EQ(searchDown("x"), 4);
    EXPECT_EQ(searchDown("x"), 1);
    EXPECT_EQ(searchUp("x"), 4);
}

// The search starts beside the current row and reaches that row last, so a sole match there is
// found again rather than reported missing.
TEST_F(SearchTest, TheCurrentRowIsFoundAgainWhenItIsTheOnlyMatch) {
    addRows({"a", "only", "c"});
    work.CurrentRow = 2;
    EXPECT_EQ(searchDown("only"), 2);
    EXPECT_EQ(searchUp("only"), 2);
}

// The keyword is trimmed and its case folded. Each search starts after the previous hit: from row
// 3, "MID" wraps round to row 1 through its key "/m/1.mid".
TEST_F(SearchTest, KeyMatchesWhateverTheTitleAndLetterCaseIsFolded) {
    addRows({"Song", "STRASSE", "\xA6\xA1\xA6\xA2\xA6\xA3"}); // ΑΒΓ in GBK
    EXPECT_EQ(searchDown(" SONG "), 1);
    EXPECT_EQ(searchDown("straße"), 2);
    EXPECT_EQ(searchDown("αβγ"), 3);
    EXPECT_EQ(searchDown("MID"), 1);
    EXPECT_EQ(searchDown("/M/2"), 2);
}

// No title is scanned, so the match comes from the key's decoded name.
TEST_F(SearchTest, NameThatIsNotUtf8IsSearchedByItsDecodedText) {
    model.addRow("/m/\xD5\xC5\xC8\xFD.mid"); // 张三 in GBK
    EXPECT_EQ(searchDown("张三"), 1);
}

// There are three warnings: one for the empty list, one for the keyword of spaces and one for
// "zzz". No row ends up highlighted.
TEST_F(SearchTest, NoMatchEmptyKeywordOrEmptyListGiveTheMessage) {
    searchDown("anything");
    addRows({"a", "b"});
    work.CurrentRow = 2;
    EXPECT_EQ(searchDown("   "), 2);
    EXPECT_EQ(searchDown("zzz"), 2);
    EXPECT_EQ(notFoundMessages(), 3u);
    EXPECT_EQ(model.highlightedRow(), 0);
}

TEST_F(SearchTest, CurrentRowBeyondTheListStartsFromRowTwo) {
    addRows({"x", "x", "x"});
    work.CurrentRow = 9;
    EXPECT_EQ(searchDown("x"), 2);
}

// The first focus empties the hint and sets the tag to "Old"; later focuses leave typed text
// alone. The click before it searches the untouched hint and finds nothing.
TEST_F(SearchTest, HintIsClearedOnFirstFocusOnlyAndIsTheKeywordBefore) {
    addRows({"a"});
    commands.search.SearchDown_Click();
    EXPECT_EQ(notFoundMessages(), 1u);
    commands.search.SearchBox_GotFocus();
    EXPECT_EQ(commands.search.text, "");
    EXPECT_EQ(commands.search.tag, "Old");
    commands.search.text = "typed";
    commands.search.SearchBox_GotFocus();
    EXPECT_EQ(commands.search.text, "typed");
}

// Key code 13 runs a downward search and is set to 0, so the box does not take it. Other keys pass
// through unchanged.
TEST_F(SearchTest, EnterSearchesDownAndIsSwallowed) {
    addRows({"a", "b"});
    commands.search.text = "b";
    int key = 13;
    commands.search.SearchBox_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(work.CurrentRow, 2);
    EXPECT_EQ(commands.search.text, "b");
    key = 'x';
    commands.search.SearchBox_KeyPress(key);
    EXPECT_EQ(key, 'x');
}

TEST_F(SearchTest, SearchWhileBusyDoesNothing) {
    addRows({"a"});
    work.Busy = true;
    searchDown("a");
    EXPECT_EQ(work.CurrentRow, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Titles and keys are read afresh on each search, so after the edit "old" is missing and "moved"
// matches the new key.
TEST_F(SearchTest, ChangedTitleOrKeyIsSearchedAfresh) {
    addRows({"old"});
    EXPECT_EQ(searchDown("old"), 1);
    writeScanned(1, "new");
    model.setKey(1, "/moved/x.mid");
    work.CurrentRow = 0;
    searchDown("old");
    EXPECT_EQ(notFoundMessages(), 1u);
    EXPECT_EQ(searchDown("moved"), 1);
}

} // namespace
} // namespace merovin
