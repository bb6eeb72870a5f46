/*
 * Checks that fileUrl and localPaths carry a path's bytes unchanged through a QUrl and through the
 * text/uri-list text a drag hands to other programs. A UTF-8 path must give the same URL as
 * QUrl::fromLocalFile, and localPaths must keep only the URLs that name local files.
 */
#include "platform/qt/FileUrls.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(FileUrls, EveryPathComesBackByteForByte) {
    for (const std::string& path : {
             std::string("/m/song.mid"),
             std::string("/m/\xe4\xbd\xa0\xe5\xa5\xbd.mid"), // 你好 in UTF-8
             std::string("/m/\xc4\xe3\xba\xc3.mid"),         // 你好 in GBK, not UTF-8
             std::string("/m/a b/100%.mid"),
             std::string("/m/#1?.mid"),
         }) {
        const QUrl url = fileUrl(path);
        EXPECT_TRUE(url.isLocalFile()) << path;
        EXPECT_EQ(localPaths({url}), std::vector<std::string>{path}) << path;
        QMimeData data; // as another program reads it back from the drag
        data.setUrls({url});
        QMimeData received;
        // Only the raw uri-list bytes are copied into a fresh QMimeData, so the check runs on the
        // text another program would parse and not on the QUrl objects that setUrls stored.
        received.setData(QStringLiteral("text/uri-list"), data.data(QStringLiteral("text/uri-list")));
        EXPECT_EQ(localPaths(received.urls()), std::vector<std::string>{path}) << path;
    }
}

TEST(FileUrls, AUtf8PathIsTheUrlOtherProgramsBuild) {
    const QString path = QString::fromUtf8("/m/你好 1.mid");
    EXPECT_EQ(fileUrl(path.toStdString()), QUrl::fromLocalFile(path));
    EXPECT_EQ(fileUrl(path.toStdString()).toLocalFile(), path);
}

TEST(FileUrls, OnlyLocalFilesAreTaken) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "file:///m/%C4%E3.mid\r\n"
                                                  "# a comment\r\n"
                                                  "http://example.org/a.mid\r\n"
                                                  "file://otherhost/b.mid\r\n"
                                                  "file://localhost/m/c.mid\r\n");
    EXPECT_EQ(localPaths(data.urls()), (std::vector<std::string>{"/m/\xc4\xe3.mid", "/m/c.mid"}));
}

} // namespace
} // namespace merovin
