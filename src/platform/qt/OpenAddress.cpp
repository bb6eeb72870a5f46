/*
 * Hands a UTF-8 address to the desktop's URL handler and discards openUrl's result.
 */
#include "platform/qt/OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace merovin {

void openAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()))));
}

} // namespace merovin
