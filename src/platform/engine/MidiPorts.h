#pragma once

#include "platform/engine/MidiOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace merovin {

// MIDI output ports of the ALSA sequencer, then of JACK, each in the order RtMidi reports
// them, named as RtMidi names them. A system without either simply lists none of it.
std::vector<std::string> listMidiOutputPorts();

struct OpenedPort {
    std::unique_ptr<MidiOutput> output; // null when the port could not be opened
    std::string error;
};

// Opens the port at position index (0-based) of listMidiOutputPorts().
OpenedPort openMidiOutputPort(std::size_t index);

} // namespace merovin
