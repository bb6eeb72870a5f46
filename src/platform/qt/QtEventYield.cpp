#include "platform/qt/QtEventYield.h"

#include <QCoreApplication>

namespace merovin {

void QtEventYield::processEvents() {
    if (m_beforeYield)
        m_beforeYield();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace merovin
