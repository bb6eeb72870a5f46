#pragma once

#include "ui/form/TimerSwitch.h"

#include <vector>

namespace merovin::test {

// Remembers every switch of a timer, in order.
struct RecordingTimer : TimerSwitch {
    void setActive(bool on) override { switches.push_back(on); }
    std::vector<bool> switches;
};

} // namespace merovin::test
