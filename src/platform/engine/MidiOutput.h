#pragma once

#include <cstdint>
#include <span>

namespace merovin {

// Where the sequencer sends MIDI messages. Used from the sequencer's thread only, once made.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    // One channel message, a complete F0 ... F7 SysEx, or raw escaped bytes.
    virtual void send(std::span<const std::uint8_t> message) = 0;
};

// All notes off, sustain off and all sound off on every channel, so that nothing hangs on.
void silenceAllChannels(MidiOutput& output);

} // namespace merovin
