/*
 * Silences a MIDI output by sending three controller messages, each with value 0, on every one of
 * the 16 channels.
 */
#include "platform/engine/MidiOutput.h"

namespace merovin {

void silenceAllChannels(MidiOutput& output) {
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        const auto status = static_cast<std::uint8_t>(0xB0 | channel);
        // 0x7B, 0x40 and 0x78 give 48 messages in all, each sent at once through send rather than
        // queued.
        for (std::uint8_t controller : {std::uint8_t{0x7B}, std::uint8_t{0x40}, std::uint8_t{0x78}}) {
            const std::uint8_t message[3] = {status, controller, 0};
            output.send(message);
        }
    }
}

} // namespace merovin
