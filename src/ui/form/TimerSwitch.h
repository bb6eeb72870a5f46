#pragma once

namespace merovin {

// A window timer as the form's logic sees it: switched on and off. Switching it on restarts its
// interval; the window passes a QTimer, tests a recorder.
class TimerSwitch {
public:
    virtual ~TimerSwitch() = default;
    virtual void setActive(bool on) = 0;
};

} // namespace merovin
