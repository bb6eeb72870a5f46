#include "platform/qt/QtEventYield.h"

#include <QCoreApplication>

namespace merovin {

void QtEventYield::processEvents() {
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < YieldIntervalMs)
        return;
    if (m_beforeYield)
        m_beforeYield();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sinceLast.start();
}

} // namespace merovin
