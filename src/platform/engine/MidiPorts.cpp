/*
 * Lists and opens MIDI output ports through RtMidi, treating the ALSA ports and then the JACK
 * ports as one flat list. Each call makes a fresh RtMidi client per API, so positions follow the
 * ports RtMidi reports at that moment. Errors reach the caller as text: keepError writes RtMidi's
 * reports into the string that client registers, and openMidiOutputPort returns that text with a
 * null output.
 */
#include "platform/engine/MidiPorts.h"

#include "i18n/Translate.h"

#include <RtMidi.h>

namespace merovin {

namespace {

constexpr const char* ClientName = "Merovin";
// This order fixes the flat numbering: every ALSA port comes before any JACK port.
const RtMidi::Api PortApis[] = {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK};

// RtMidi reports through this instead of throwing once it is set; the last message is kept.
void keepError(RtMidiError::Type, const std::string& text, void* lastError) {
    *static_cast<std::string*>(lastError) = text;
}

class RtMidiOutput : public MidiOutput {
public:
    explicit RtMidiOutput(std::unique_ptr<RtMidiOut> port) : m_port(std::move(port)) {}
    ~RtMidiOutput() override { m_port->closePort(); }
    // A port that went away mid-song stays silent rather than ending the sequencer's thread.
    void send(std::span<const std::uint8_t> message) override {
        try {
            m_port->sendMessage(message.data(), message.size());
        } catch (const RtMidiError&) {
        }
    }

private:
    std::unique_ptr<RtMidiOut> m_port;
};

// Null when no client can be made for this API, with RtMidi's message left in lastError.
std::unique_ptr<RtMidiOut> client(RtMidi::Api api, std::string& lastError) {
    try {
        auto out = std::make_unique<RtMidiOut>(api, ClientName);
        out->setErrorCallback(&keepError, &lastError);
        return out;
    } catch (const RtMidiError& error) {
        lastError = error.getMessage();
        return nullptr;
    }
}

} // namespace

std::vector<std::string> listMidiOutputPorts() {
    std::vector<std::string> names;
    for (const auto api : PortApis) {
        std::string lastError;
        const auto out = client(api, lastError);
        // An API that yields no client counts as having zero ports, so the other API is still
        // listed.
        const unsigned count = out ? out->getPortCount() : 0;
        for (unsigned i = 0; i < count; ++i) {
            names.push_back(out->getPortName(i));
        }
    }
    return names;
}

OpenedPort openMidiOutputPort(std::size_t index) {
    for (const auto api : PortApis) {
        std::string lastError;
        auto out = client(api, lastError);
        const unsigned count = out ? out->getPortCount() : 0;
        // Steps past this API's ports. For example, index 5 with 3 ALSA ports becomes index 2
        // within JACK.
        if (index >= count) {
            index -= count;
            continue;
        }
        out->openPort(static_cast<unsigned>(index), ClientName);
        // Once the error callback is set, openPort reports failure through keepError instead of
        // throwing, so the result is checked here.
        if (!out->isPortOpen()) {
            return {nullptr,
                    lastError.empty() ? i18n::translated(i18n::text("platform/engine", "端口无法打开")) : lastError};
        }
        return {std::make_unique<RtMidiOutput>(std::move(out)), {}};
    }
    return {nullptr, i18n::translated(i18n::text("platform/engine", "端口已不存在"))};
}

} // namespace merovin
