#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/PulseAudioWriter.h"
#include "platform/engine/SourceSlot.h"

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

// One audio output with our callback, open for as long as the default output is kept: each song's
// synthesizer is handed to it, and while none is, it plays silence. PulseAudio (and PipeWire
// through it) is fed by our own writer; other drivers are FluidSynth's.
class AudioStream : public AudioHost {
public:
    using DriverSettings = std::vector<std::pair<std::string, std::string>>;

    // The first of drivers that opens, with settings (string settings such as a device name);
    // null when none does.
    static std::unique_ptr<AudioStream> open(const std::vector<std::string>& drivers, const DriverSettings& settings);
    ~AudioStream() override;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    double sampleRate() const override { return m_sampleRate; }
    std::int64_t framesRendered() const override { return m_frames.load(std::memory_order_acquire); }
    void publish(AudioSource* source) override { m_slot.publish(source); }
    void withdraw(AudioSource* source) override { m_slot.withdraw(source); }

private:
    explicit AudioStream(fluid_settings_t* settings);
    static int render(void* self, int frames, int, float*[], int channels, float* out[]);
    static void renderPulse(void* self, float* left, float* right, int frames);
    void renderFrames(float* left, float* right, int frames);
    bool openDriver(const std::string& driver, const DriverSettings& settings);

    fluid_settings_t* m_settings;
    fluid_audio_driver_t* m_driver = nullptr;
    std::unique_ptr<PulseAudioWriter> m_pulse;
    double m_sampleRate = 44100.0;
    SourceSlot m_slot;
    std::atomic<std::int64_t> m_frames{0};
};

} // namespace merovin
