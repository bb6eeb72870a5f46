#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace merovin {

// Where the sequencer sends MIDI messages. Used from the sequencer's thread only, once made.
// A port sends each message when it is due on the system clock; the software synthesizer takes
// messages a little ahead and places each at its own sample, on the clock of the audio it renders.
class MidiOutput {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~MidiOutput() = default;
    // At once: one channel message, a complete F0 ... F7 SysEx, or raw escaped bytes.
    virtual void send(std::span<const std::uint8_t> message) = 0;
    // The clock this output's events are timed on.
    virtual Clock::time_point now() const { return Clock::now(); }
    // How long before its time a message is handed over.
    virtual Clock::duration lead() const { return Clock::duration::zero(); }
    // Hands a message over to take effect at `at` on this output's clock, at most lead() ahead.
    // False when the output can take nothing more for now; the message is then not taken.
    virtual bool sendAt(Clock::time_point, std::span<const std::uint8_t> message) {
        send(message);
        return true;
    }
    // Drops every message handed over by sendAt that has not taken effect yet.
    virtual void discardPending() {}
};

// All notes off, sustain off and all sound off on every channel, so that nothing hangs on.
void silenceAllChannels(MidiOutput& output);

} // namespace merovin
