/*
 * Filters the bar's mouse events into seek fractions. A left press starts a drag and reports at
 * once, moves report only while pressed, and a left release ends the drag with released.
 */
#include "ui/window/SeekBarInput.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace merovin {

SeekBarInput::SeekBarInput(QWidget& bar) : QObject(&bar), m_bar(bar) {
    bar.setAttribute(Qt::WA_TransparentForMouseEvents, false);
    bar.setCursor(Qt::PointingHandCursor);
    bar.installEventFilter(this);
}

float SeekBarInput::fractionAt(int x) const {
    // The width is at least 1, so there is no division by zero. On a 600-wide bar, x 150 gives
    // 0.25, and a drag past either edge is clamped to 0 or 1.
    const int width = std::max(m_bar.width(), 1);
    return std::clamp(static_cast<float>(x) / static_cast<float>(width), 0.0F, 1.0F);
}

bool SeekBarInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_bar)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Moves carry no button, so they are let through here; presses and releases of other buttons
    // go on to the bar.
    if (mouse->button() != Qt::LeftButton && type != QEvent::MouseMove)
        return false;
    const float fraction = fractionAt(static_cast<int>(mouse->position().x()));
    if (type == QEvent::MouseButtonPress) {
        m_pressed = true;
        Q_EMIT dragged(fraction);
    } else if (type == QEvent::MouseMove && m_pressed) {
        Q_EMIT dragged(fraction);
    } else if (type == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        Q_EMIT released(fraction);
    }
    // A left press, release or move is consumed even when no drag is under way.
    return true;
}

} // namespace merovin
