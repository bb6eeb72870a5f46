#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/MidiOutput.h"
#include "platform/engine/PeakLimiter.h"
#include "platform/engine/SoundFontStackLoader.h"
#include "platform/engine/TimedMessageQueue.h"
#include "player/SoundFontChoice.h"

#include <fluidsynth.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

inline constexpr const char* DefaultSoundFontPath = DefaultGeneralSoundFont;

struct FluidSynthOptions {
    SoundFontStack soundFonts{{DefaultSoundFontPath, ""}};
    // Tried in order; unset: chosen from the sound servers that answer; empty: no audio at all.
    std::optional<std::vector<std::string>> audioDrivers;
    // Extra string settings for the audio driver, such as a device name.
    std::vector<std::pair<std::string, std::string>> driverSettings;
};

// The default output: a fresh FluidSynth synthesizer per output, so nothing one song set (a GS
// or XG mode, a program, a controller) reaches the next, with its stack of SoundFonts, each loaded
// once per process and shared. GS and XG resets are honoured (device id 16).
// Given an audio host, it renders for the host's stream at the host's rate and is timed on the
// host's sample clock: messages are handed over ahead and each takes effect at its own frame, so
// what is heard is what an offline render of the song gives. Without a host it is rendered by hand.
class FluidSynthOutput : public MidiOutput, public AudioSource {
public:
    // How far ahead of their frame messages are handed to a host's stream: the stream's clock
    // moves a period (46 ms) at a time and a message must be there before its period is
    // rendered, whenever the sequencer wakes.
    static constexpr auto HostLead = std::chrono::milliseconds(120);

    explicit FluidSynthOutput(const FluidSynthOptions& options, AudioHost* host = nullptr);
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    void send(std::span<const std::uint8_t> message) override;
    Clock::time_point now() const override;
    Clock::duration lead() const override;
    bool sendAt(Clock::time_point at, std::span<const std::uint8_t> message) override;
    void discardPending() override;

    // Empty when a SoundFont is loaded; else what is missing and which package provides it.
    const std::string& problem() const { return m_problem; }
    bool hasSoundFont() const { return !m_soundFonts->empty(); }
    // The files it plays with, and the chosen ones that failed.
    const SoundFontStackLoad& soundFonts() const { return m_soundFonts->outcome(); }
    double sampleRate() const { return m_sampleRate; }
    // Master volume in hundredths of a decibel, applied to the synthesizer's gain.
    void setMasterVolume(int hundredthsOfDecibel);
    // Without a host: renders frames of stereo audio, interleaved.
    void render(float* interleaved, int frames);
    // The host's audio thread: the messages due in this block at their frames, through the limiter.
    void renderBlock(float* left, float* right, int frames, std::int64_t firstFrame) override;

private:
    void apply(std::span<const std::uint8_t> message);
    std::int64_t frameAt(Clock::time_point at) const;

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    std::optional<SoundFontStackLoader> m_soundFonts; // taken out before the synthesizer is deleted
    AudioHost* m_host;
    double m_sampleRate = 44100.0;
    std::string m_problem;
    PeakLimiter m_limiter{44100.0};
    TimedMessageQueue m_pending;
    std::atomic<std::uint32_t> m_generation{0}; // messages of an older one are dropped unheard
    bool m_streamStalled = false;               // the last message sent at once found no room
};

} // namespace merovin
