/*
 * Drives a borrowed QTimer through the form's TimerSwitch interface: on starts it, off stops it.
 */
#pragma once

#include "ui/form/TimerSwitch.h"

#include <QTimer>

namespace merovin {

class QtTimerSwitch : public TimerSwitch {
public:
    explicit QtTimerSwitch(QTimer& timer) : m_timer(timer) {}
    void setActive(bool on) override {
        if (on)
            m_timer.start();
        else
            m_timer.stop();
    }

private:
    QTimer& m_timer;
};

} // namespace merovin
