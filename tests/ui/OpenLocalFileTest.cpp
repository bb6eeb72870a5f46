#include "platform/qt/OpenLocalFile.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

// Characters that mean something in a URL stay part of the path; the URL is escaped where needed.
TEST(LocalFileUrl, ReservedCharactersInFoldersStayPartOfThePath) {
    const struct {
        std::string path;
        const char* encoded;
    } cases[] = {
        {"/opt/a#b/guide/index.html", "file:///opt/a%23b/guide/index.html"},
        {"/opt/what?/guide/index.html", "file:///opt/what%3F/guide/index.html"},
        {"/opt/100%/guide/index.html", "file:///opt/100%25/guide/index.html"},
        {"/opt/a b/音乐/index.html", "file:///opt/a%20b/%E9%9F%B3%E4%B9%90/index.html"},
    };
    for (const auto& c : cases) {
        const QUrl url = localFileUrl(c.path);
        EXPECT_TRUE(url.isLocalFile()) << c.path;
        EXPECT_EQ(url.toLocalFile().toStdString(), c.path);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.encoded);
    }
}

} // namespace
} // namespace merovin
