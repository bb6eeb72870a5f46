#include "platform/engine/AudioStream.h"

#include "platform/engine/SharedSoundFont.h"

namespace merovin {

namespace {
// FluidSynth's PulseAudio driver asks the server for one period of buffered audio: its default of
// 64 frames (1.5 ms) underruns whenever the machine is busy, and each underrun delays everything
// after it. 2048 frames (46 ms) at a time, four periods for ALSA.
constexpr int PeriodFrames = 2048;
constexpr int Periods = 4;
} // namespace

AudioStream::AudioStream(fluid_settings_t* settings) : m_settings(settings) {
    fluid_settings_getnum(m_settings, "synth.sample-rate", &m_sampleRate);
}

std::unique_ptr<AudioStream> AudioStream::open(const std::vector<std::string>& drivers,
                                               const DriverSettings& settings) {
    quietFluidSynthLog();
    std::unique_ptr<AudioStream> stream(new AudioStream(new_fluid_settings()));
    fluid_settings_setint(stream->m_settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(stream->m_settings, "audio.periods", Periods);
    for (const auto& [name, value] : settings) {
        fluid_settings_setstr(stream->m_settings, name.c_str(), value.c_str());
    }
    for (const auto& driver : drivers) {
        fluid_settings_setstr(stream->m_settings, "audio.driver", driver.c_str());
        stream->m_driver = new_fluid_audio_driver2(stream->m_settings, &AudioStream::render, stream.get());
        if (stream->m_driver) {
            return stream;
        }
    }
    return nullptr;
}

AudioStream::~AudioStream() {
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
    }
    delete_fluid_settings(m_settings);
}

int AudioStream::render(void* self, int frames, int, float*[], int channels, float* out[]) {
    if (channels < 2) {
        return FLUID_FAILED;
    }
    auto& stream = *static_cast<AudioStream*>(self);
    const std::int64_t first = stream.m_frames.load(std::memory_order_relaxed);
    stream.m_slot.render(out[0], out[1], frames, first);
    stream.m_frames.store(first + frames, std::memory_order_release);
    return FLUID_OK;
}

} // namespace merovin
