/*
 * Opens the default output's stream when it is first needed and then hands out that same stream;
 * while opening fails, each later call probes the servers and tries again.
 */
#include "platform/engine/SharedAudioStream.h"

#include "platform/engine/SoundServerProbe.h"

namespace merovin {

AudioStream* SharedAudioStream::get() {
    if (m_stream) {
        return m_stream.get();
    }
    // An empty driver list asks for no audio, so nothing is probed.
    if (m_options.audioDrivers && m_options.audioDrivers->empty()) {
        return nullptr;
    }
    const AnsweringServers answering = probeSoundServers();
    m_stream =
        AudioStream::open(m_options.audioDrivers.value_or(audioDriverOrder(answering)), m_options.driverSettings);
    m_problem = m_stream ? std::string() : noAudioOutputMessage(answering);
    return m_stream.get();
}

} // namespace merovin
