/*
 * Yields to Qt's event loop, either throttled during long loops or by running work on a worker
 * thread while a local event loop keeps the window painted.
 */
#include "platform/qt/QtEventYield.h"

#include "platform/qt/HeldCloseRequests.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <thread>

namespace merovin {

void QtEventYield::processEvents() {
    // A timer never started is invalid, so the first call always yields.
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < YieldIntervalMs)
        return;
    if (m_beforeYield)
        m_beforeYield();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sinceLast.start();
}

void QtEventYield::runWhileDrawn(const std::function<void()>& work) {
    if (m_beforeYield)
        m_beforeYield();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Created before the loop, so close requests made while the work runs are held; replay runs
    // only after the worker has joined.
    HeldCloseRequests closes;
    QEventLoop loop;
    std::thread worker([&] {
        work();
        // Queued, so quit runs on the loop's thread; if work ends before exec starts, the queued
        // quit still ends the loop once it runs.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    closes.replay();
}

} // namespace merovin
