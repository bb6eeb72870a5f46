/*
 * Opens a local file with the desktop's handler, building its URL from native bytes through Qt's
 * file-name decoding.
 */
#include "platform/qt/OpenLocalFile.h"

#include <QDesktopServices>
#include <QFile>

namespace merovin {

QUrl localFileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
}

bool openLocalFile(const std::string& path) {
    return QDesktopServices::openUrl(localFileUrl(path));
}

} // namespace merovin
