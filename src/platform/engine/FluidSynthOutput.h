#pragma once

#include "platform/engine/MidiOutput.h"
#include "platform/engine/PeakLimiter.h"

#include <fluidsynth.h>

#include <string>
#include <utility>
#include <vector>

namespace merovin {

inline constexpr const char* DefaultSoundFontPath = "/usr/share/sounds/sf2/default-GM.sf2";

struct FluidSynthOptions {
    std::string soundFontPath = DefaultSoundFontPath;
    // Tried in order; empty for a synthesizer that is only rendered by hand (tests).
    std::vector<std::string> audioDrivers = {"pulseaudio", "alsa", "jack"};
    // Extra string settings for the audio driver, such as a file name for the "file" driver.
    std::vector<std::pair<std::string, std::string>> driverSettings;
};

// The default output: a fresh FluidSynth synthesizer per output, so nothing one song set (a GS
// or XG mode, a program, a controller) reaches the next, with the SoundFont loaded once per
// process and shared. GS and XG resets are honoured (device id 16).
class FluidSynthOutput : public MidiOutput {
public:
    explicit FluidSynthOutput(const FluidSynthOptions& options);
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    void send(std::span<const std::uint8_t> message) override;
    // Empty when it sounds; else what is missing and which package provides it.
    const std::string& problem() const { return m_problem; }
    bool hasSoundFont() const { return m_soundFont != nullptr; }
    // Master volume in hundredths of a decibel, applied to the synthesizer's gain.
    void setMasterVolume(int hundredthsOfDecibel);
    // Renders frames of stereo audio, interleaved, when there is no audio driver.
    void render(float* interleaved, int frames);

private:
    // The audio driver's callback: the synthesizer's audio through the limiter.
    static int renderForDriver(void* self, int frames, int, float*[], int channels, float* out[]);
    void renderLimited(float* left, float* right, int frames, std::ptrdiff_t step);

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_driver = nullptr;
    fluid_sfont_t* m_soundFont = nullptr;
    std::string m_problem;
    PeakLimiter m_limiter{44100.0};
};

} // namespace merovin
