#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace merovin {

// A PulseAudio playback stream fed from a thread of its own, in place of FluidSynth's driver,
// which buffers a single period and lets the server wait for a full buffer after every underrun:
// each late write then delayed the rest of the song by up to a period. This stream keeps four
// periods buffered and never waits for a refill, so a write that comes too late loses its own
// audio and the song keeps its time.
class PulseAudioWriter {
public:
    // Renders frames of stereo audio into left and right.
    using RenderBlock = void (*)(void* data, float* left, float* right, int frames);

    static constexpr int PeriodFrames = 1024;
    static constexpr int BufferedPeriods = 4;

    // Null when no server takes the stream. Empty server and device mean the defaults.
    static std::unique_ptr<PulseAudioWriter> open(double sampleRate, std::string server, std::string device,
                                                  RenderBlock render, void* data);
    ~PulseAudioWriter();
    PulseAudioWriter(const PulseAudioWriter&) = delete;
    PulseAudioWriter& operator=(const PulseAudioWriter&) = delete;

private:
    PulseAudioWriter(RenderBlock render, void* data);
    void run(double sampleRate, const std::string& server, const std::string& device, std::promise<bool>& opened);

    pa_simple* m_stream = nullptr;
    RenderBlock m_render;
    void* m_data;
    std::vector<float> m_left, m_right, m_interleaved;
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace merovin
