#pragma once

#include "platform/EventYield.h"

#include <functional>

namespace merovin {

// Lets Qt handle pending events; beforeYield lets the window draw the state the logic has
// reached so far, so counters move during a long command.
class QtEventYield : public EventYield {
public:
    explicit QtEventYield(std::function<void()> beforeYield = {}) : m_beforeYield(std::move(beforeYield)) {}
    void setBeforeYield(std::function<void()> beforeYield) { m_beforeYield = std::move(beforeYield); }
    void processEvents() override;

private:
    std::function<void()> m_beforeYield;
};

} // namespace merovin
