#include "codes/CodeProfile.h"

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "codes/CustomCode.h"
#include "platform/settings/PrivateProfile.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

CustomCode code(const char* name, const char* pattern) {
    CheckedCustomCode checked = checkCustomCode(name, pattern, {});
    EXPECT_TRUE(checked.code) << checked.error;
    return *checked.code;
}

// A crash between two keys must not leave a count without its codes: one save, one replacement,
// a shorter list emptying the keys of a longer one in the same go.
TEST(CodeProfileWrite, OneSaveReplacesTheFileOnce) {
    test::TempFolder dir;
    testing::FaultyFileSystem fs;
    const PrivateProfile profile(dir.file("Quillet.ini"), fs);
    const std::vector<CustomCode> codes = {code("A", "F0 05 7E 7F 09 01 F7"), code("B", "F0 05 7E 7F 09 03 F7"),
                                           code("C", "F0 05 7E 7F 09 02 F7")};
    ASSERT_TRUE(writeProfileCodes(profile, codes));
    ASSERT_TRUE(writeProfileCodes(profile, {codes[1]}));
    EXPECT_EQ(fs.renameReplaceCalls, 2);
    EXPECT_EQ(readProfileCodes(profile), std::vector<CustomCode>{codes[1]});
    EXPECT_EQ(profile.readText("Codes", "code3", "absent", 16), "");
}

} // namespace
} // namespace merovin
