#pragma once

#include <string>
#include <vector>

namespace merovin {

// Which sound servers answer right now. Asking never starts one.
struct AnsweringServers {
    bool pulseAudio = false; // PulseAudio itself or PipeWire's pipewire-pulse
    bool jack = false;
};

// FluidSynth audio drivers to try, in order: PulseAudio only when its server answers (so that
// libpulse never spawns one), then ALSA, then JACK only when its server answers (libjack would
// start one and give up after seconds).
std::vector<std::string> audioDriverOrder(const AnsweringServers& answering);

// What the user is told, once, when none of those drivers opened.
std::string noAudioOutputMessage(const AnsweringServers& answering);

} // namespace merovin
