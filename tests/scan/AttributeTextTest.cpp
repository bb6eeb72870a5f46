/*
 * These tests check that attributeText joins the names of the set flags with "|" in one fixed
 * order, whatever flags are set, and gives an empty string when none is set.
 */
#include "scan/AttributeText.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(AttributeText, JoinsTheNamesInTheirFixedOrder) {
    FileAttributes all;
    // The chained assignment sets all seven flags, so the last expectation shows the complete
    // order.
    all.alias = all.volumeLabel = all.folder = all.readOnly = all.hidden = all.system = all.archive = true;
    FileAttributes readOnlyArchive;
    readOnlyArchive.readOnly = readOnlyArchive.archive = true;
    FileAttributes hiddenSystem;
    hiddenSystem.hidden = hiddenSystem.system = true;
    EXPECT_EQ(attributeText({}), "");
    EXPECT_EQ(attributeText(readOnlyArchive), "只读|存档");
    EXPECT_EQ(attributeText(hiddenSystem), "隐藏|系统");
    EXPECT_EQ(attributeText(all), "别名|卷标|目录|只读|隐藏|系统|存档");
}

} // namespace
} // namespace merovin
