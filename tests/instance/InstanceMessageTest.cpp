/*
 * Tests how a list of paths is packed into one message. encodePaths and decodePaths must
 * round-trip any bytes, no prefix of a message may decode, and empty paths are dropped. It also
 * checks that instanceSocketName is stable and changes with the settings folder and the display.
 */
#include "platform/instance/InstanceMessage.h"
#include "platform/instance/InstanceName.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using Paths = std::vector<std::string>;

TEST(InstanceMessage, PathsComeBackByteForByte) {
    // Besides UTF-8, the last case holds bytes that are not valid UTF-8, a newline, a tab and
    // spaces, all of which must come back unchanged.
    const Paths cases[] = {
        {},
        {"/a.mid"},
        {"/歌曲/张三 - 歌.mid", "/x/y"},
        {std::string("/gbk-\xb8\xe8\xc7\xfa.mid"), "/bad-utf8-\xff\xfe/\n\t.rmi", "/ spaces /"},
    };
    for (const Paths& paths : cases) {
        const auto decoded = decodePaths(encodePaths(paths));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, paths);
    }
}

TEST(InstanceMessage, AnUnfinishedMessageIsNotYetDecodedAtAnyCut) {
    const std::string message = encodePaths({"/one.mid", "/two/three.mid"});
    // Every shorter prefix, from the empty one up to one byte short, must give nullopt rather than
    // a partial list.
    for (std::size_t cut = 0; cut < message.size(); ++cut)
        EXPECT_FALSE(decodePaths(std::string_view(message).substr(0, cut)).has_value()) << cut;
}

TEST(InstanceMessage, EmptyPathsAreNotSentSinceTheyWouldEndTheMessage) {
    EXPECT_EQ(decodePaths(encodePaths({"", "/a.mid", ""})), Paths{"/a.mid"});
}

TEST(InstanceName, DiffersBySettingsFolderAndDisplayAndIsStable) {
    const std::string user = instanceSocketName("/home/u/.config/merovin", ":0");
    EXPECT_EQ(user, instanceSocketName("/home/u/.config/merovin", ":0"));
    EXPECT_NE(user, instanceSocketName("/tmp/test-home", ":0"));
    EXPECT_NE(user, instanceSocketName("/home/u/.config/merovin", ":18"));
    EXPECT_NE(instanceSocketName("/a", ":01"), instanceSocketName("/a:0", "1")) << "the two parts are kept apart";
    EXPECT_EQ(user.rfind("merovin-", 0), 0U);
    // 24 is the eight characters of merovin- plus sixteen hexadecimal digits, as in the
    // empty-input case.
    EXPECT_EQ(user.size(), 24U);
    EXPECT_EQ(instanceSocketName("", ""), "merovin-af63bd4c8601b7df") << "FNV-1a of one NUL byte";
}

} // namespace
} // namespace merovin
