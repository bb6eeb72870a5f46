/*
 * Holds close events of windows through an application-wide event filter while it lives, and sends
 * the held closes again in replay.
 */
#include "platform/qt/HeldCloseRequests.h"

#include <QCoreApplication>
#include <QEvent>

namespace merovin {

HeldCloseRequests::HeldCloseRequests() {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldCloseRequests::~HeldCloseRequests() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldCloseRequests::eventFilter(QObject* watched, QEvent* event) {
    // Any other event, and a close aimed at an object that is not a window, passes on untouched.
    if (event->type() != QEvent::Close || !watched->isWindowType()) {
        return false;
    }
    // The QPointer becomes null if the window is destroyed before replay, which replay checks.
    m_held.emplace_back(static_cast<QWindow*>(watched));
    // Ignoring the event and reporting it as handled keeps the window open.
    event->ignore();
    return true;
}

void HeldCloseRequests::replay() {
    // The filter goes first, or the replayed closes would be caught and held again.
    QCoreApplication::instance()->removeEventFilter(this);
    for (const auto& window : m_held) {
        if (window) {
            window->close();
        }
    }
    m_held.clear();
}

} // namespace merovin
