/*
 * Gives the player the local time of day in seconds from Qt's clock, and a sleep that blocks the
 * calling thread.
 */
#include "platform/qt/SystemClock.h"

#include <QThread>
#include <QTime>

namespace merovin {

float SystemClock::secondsSinceMidnight() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0F;
}

void SystemClock::sleepMilliseconds(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace merovin
