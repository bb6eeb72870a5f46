/*
 * Opens one output stream by trying drivers in order and routes every render callback into a
 * single source slot and frame counter. PulseAudio goes to its own writer and any other driver to
 * a FluidSynth audio driver. Both callbacks end in renderFrames, which advances the count that
 * framesRendered reports.
 */
#include "platform/engine/AudioStream.h"

#include "platform/engine/SharedSoundFont.h"

namespace merovin {

namespace {
// FluidSynth's default period of 64 frames (1.5 ms) underruns whenever the machine is busy:
// 2048 frames (46 ms) at a time, four periods for ALSA.
constexpr int PeriodFrames = 2048;
constexpr int Periods = 4;

// Returns the value of the first pair whose key matches. When none matches it returns an empty
// string, so an absent server or device name is passed on as empty.
std::string settingOf(const AudioStream::DriverSettings& settings, const std::string& name) {
    for (const auto& [key, value] : settings) {
        if (key == name) {
            return value;
        }
    }
    return {};
}
} // namespace

AudioStream::AudioStream(fluid_settings_t* settings) : m_settings(settings) {
    // Nothing has set the rate yet, so this reads the value the fresh settings hold; the 44100
    // initializer stays only if the read fails.
    fluid_settings_getnum(m_settings, "synth.sample-rate", &m_sampleRate);
}

std::unique_ptr<AudioStream> AudioStream::open(const std::vector<std::string>& drivers,
                                               const DriverSettings& settings) {
    quietFluidSynthLog();
    std::unique_ptr<AudioStream> stream(new AudioStream(new_fluid_settings()));
    fluid_settings_setint(stream->m_settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(stream->m_settings, "audio.periods", Periods);
    // Caller settings are applied after the period values, so an entry named audio.period-size or
    // audio.periods replaces them.
    for (const auto& [name, value] : settings) {
        fluid_settings_setstr(stream->m_settings, name.c_str(), value.c_str());
    }
    for (const auto& driver : drivers) {
        if (stream->openDriver(driver, settings)) {
            return stream;
        }
    }
    return nullptr;
}

bool AudioStream::openDriver(const std::string& driver, const DriverSettings& settings) {
    if (driver == "pulseaudio") {
        m_pulse =
            PulseAudioWriter::open(m_sampleRate, settingOf(settings, "audio.pulseaudio.server"),
                                   settingOf(settings, "audio.pulseaudio.device"), &AudioStream::renderPulse, this);
        return m_pulse != nullptr;
    }
    fluid_settings_setstr(m_settings, "audio.driver", driver.c_str());
    m_driver = new_fluid_audio_driver2(m_settings, &AudioStream::render, this);
    return m_driver != nullptr;
}

AudioStream::~AudioStream() {
    m_pulse.reset();
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
    }
    delete_fluid_settings(m_settings);
}

int AudioStream::render(void* self, int frames, int, float*[], int channels, float* out[]) {
    // Fewer than two output buffers cannot take the left and right channels, so the block is
    // refused.
    if (channels < 2) {
        return FLUID_FAILED;
    }
    static_cast<AudioStream*>(self)->renderFrames(out[0], out[1], frames);
    return FLUID_OK;
}

void AudioStream::renderPulse(void* self, float* left, float* right, int frames) {
    static_cast<AudioStream*>(self)->renderFrames(left, right, frames);
}

void AudioStream::renderFrames(float* left, float* right, int frames) {
    // Only the render callback writes m_frames, so a relaxed load is enough here. The release
    // store below pairs with the acquire in framesRendered.
    const std::int64_t first = m_frames.load(std::memory_order_relaxed);
    m_slot.render(left, right, frames, first);
    m_frames.store(first + frames, std::memory_order_release);
}

} // namespace merovin
