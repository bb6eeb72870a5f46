#pragma once

#include "platform/engine/MidiOutput.h"
#include "platform/engine/Sequencer.h"

#include <atomic>
#include <chrono>
#include <vector>

namespace merovin::test {

// Keeps every message with the moment it was sent. Written by the sequencer's thread; read
// by the test only after the sequencer is gone or has stopped sending (count is the fence).
class RecordingOutput : public MidiOutput {
public:
    struct Sent {
        std::vector<std::uint8_t> bytes;
        Sequencer::Clock::time_point at;
    };
    std::vector<Sent> sent;
    std::atomic<std::size_t> count{0};

    void send(std::span<const std::uint8_t> message) override {
        sent.push_back({{message.begin(), message.end()}, Sequencer::Clock::now()});
        count.store(sent.size());
    }
};

} // namespace merovin::test
