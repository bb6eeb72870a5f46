/*
 * Do-nothing implementations of EventYield and PlayerControl, so list code can run without an
 * event loop or a player.
 */
#pragma once

#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/CancellingDialogs.h"
#include "platform/EventYield.h"

#include <string>

namespace merovin::bench {

class NoYield : public EventYield {
public:
    void processEvents() override {}
};

class IdlePlayer : public PlayerControl {
public:
    explicit IdlePlayer(WorkState& work) : m_work(work) {}
    // Stopping only clears Busy on the shared WorkState.
    void PlayStop_Click() override { m_work.Busy = false; }
    // The empty string is owned by the player, so the returned reference stays valid as long as
    // the player does.
    const std::string& playerFile() const override { return m_file; }
    void fileRenamed(const std::string&, const std::string&) override {}

private:
    WorkState& m_work;
    std::string m_file;
};

} // namespace merovin::bench
