/*
 * Converts between file URLs and native path bytes without passing the path through QString.
 */
#include "platform/qt/FileUrls.h"

#include <QByteArray>

namespace merovin {

QUrl fileUrl(const std::string& path) {
    // Every byte except letters, digits, "-._~" and "/" is percent-encoded, so non-UTF-8 bytes and
    // "#", "?" or "%" stay part of the path.
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"), QUrl::StrictMode);
}

std::vector<std::string> localPaths(const QList<QUrl>& urls) {
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        const QString host = url.host();
        if (!url.isLocalFile() || !(host.isEmpty() || host == QLatin1String("localhost")))
            continue;
        // Decoding the fully encoded path as bytes returns the exact bytes that were encoded,
        // which a QString round trip would not for non-UTF-8 names.
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!path.isEmpty())
            paths.push_back(path.toStdString());
    }
    return paths;
}

} // namespace merovin
