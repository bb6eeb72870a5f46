#pragma once

#include "platform/engine/AudioStream.h"
#include "platform/engine/FluidSynthOutput.h"

#include <memory>
#include <string>

namespace merovin {

// The default output's stream: opened when first needed and kept for the rest of the run, so
// that starting a song never waits for a device. While none opens, each need tries again (at
// once: no sound server is ever started) and problem() says what is missing.
class SharedAudioStream {
public:
    explicit SharedAudioStream(FluidSynthOptions options) : m_options(std::move(options)) {}

    // Null when no driver opens, or when the options ask for no audio.
    AudioStream* get();
    const std::string& problem() const { return m_problem; }

private:
    FluidSynthOptions m_options;
    std::unique_ptr<AudioStream> m_stream;
    std::string m_problem;
};

} // namespace merovin
